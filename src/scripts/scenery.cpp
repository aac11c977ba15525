#include "scripts/scenery.h"

#include "scripts/vocabulary.h"

namespace scripts {

using namespace engine;

namespace {

/// How something scrolls to the left, in content units.
struct Scroll {
    double step; ///< a frame
    double goneBelow;
    double returnsAt;
};

// A tile returns two steps short of its width, which is where the other one ends by then.
constexpr Scroll lavaScroll{.step = 4, .goneBelow = -LavaFloor::tileSize.width, .returnsAt = 560};
constexpr Scroll cloudScroll{.step = 0.8, .goneBelow = -130, .returnsAt = 700};

constexpr int cloudCount = 3;
constexpr Size cloudSize{128, 95};

void advance(Node& object, const Scroll& scroll) {
    if (object.x() < scroll.goneBelow) {
        object.place({scroll.returnsAt, object.y()});
    } else {
        object.moveTo({object.x() - scroll.step, object.y()});
    }
}

/// One tile of the lava floor. In the two frames before its partner returns, it ends short of the right edge of the
/// widest screens; it then paints its own continuation, so that no gap flickers there.
class LavaTile : public Image {
public:
    explicit LavaTile(Engine& engine)
        : Image(engine.images, "images/lava.png", LavaFloor::tileSize), screenWidth_(engine.content.width) {}

private:
    void paint(Canvas& canvas, const Pose& onScreen) const override {
        Image::paint(canvas, onScreen);
        const bool partnerIsGone = x() <= 0 && x() > lavaScroll.returnsAt - width();
        if (partnerIsGone && onScreen.position.x + width() < screenWidth_) {
            Image::paint(canvas, Pose{.position = {width(), 0}}.within(onScreen));
        }
    }

    double screenWidth_;
};

} // namespace

LavaFloor::LavaFloor(Engine& engine) {
    for (const double left : {0.0, tileSize.width}) {
        const auto tile = make<LavaTile>(engine);
        tile->name = tag::floor;
        tile->setReferencePoint(bottomLeft);
        tile->place({left, engine.content.height});
    }
}

void LavaFloor::moveFloor() {
    for (const auto& tile : children()) advance(*tile, lavaScroll);
}

Clouds::Clouds(Engine& engine) {
    for (int depth = 0; depth < cloudCount; ++depth) {
        make<Image>(engine.images, "images/nube.png", cloudSize)
            ->setPose({.position = {300.0 * depth, 0.75 * cloudSize.height + 80 * depth},
                       .scale = 1 - 0.2 * depth,
                       .alpha = 0.9 - 0.2 * depth});
    }
}

void Clouds::moveCloud() {
    for (const auto& cloud : children()) advance(*cloud, cloudScroll);
}

} // namespace scripts
