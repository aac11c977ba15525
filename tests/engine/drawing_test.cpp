/*
 * Tests drawing at two depths. Blending replaces the canvas with a recorder and compares the
 * positions that the stage asks it to draw at, part of the way between two frames. Painting draws
 * to an offscreen screen, and reads back single pixels or the painter's count of textures.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "config.h"
#include "platform/offscreen.h"
#include "scripts/scenery.h"
#include "support/documents.h"
#include "support/rig.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Blending : public Rig {
protected:
    /// The left edge of all that is drawn `blend` of the way to the present frame.
    std::vector<double> leftEdgesAt(double blend) const {
        // Turns each image or box into its left edge, in drawing order, and ignores text and
        // clipping.
        struct Recorder : Canvas {
            void drawImage(const ImageFile&, const Box&, const Quad& quad, Color, double) override {
                edges.push_back(quad.centre.x - quad.size.width / 2);
            }
            void fillBox(const Box& box, Color, double) override { edges.push_back(box.left); }
            void drawText(const std::string&, double, Point, Color, double) override {}
            void clip(const Box&) override {}
            void unclip() override {}
            std::vector<double> edges;
        } recorder;
        engine.stage.draw(recorder, blend);
        return recorder.edges;
    }
};

TEST_F(Blending, MotionIsDrawnOnTheWayButWhatIsPutOrShownIsNot) {
    const auto moved = square({10, 0});
    const auto put = square({10, 0});
    const auto shown = square({10, 0});
    shown->hide();
    schedule.after(1ms, [&] {
        moved->moveTo({110, 0});
        put->place({110, 0});
        shown->moveTo({110, 0});
        shown->show();
    });
    tick();
    // The left edges lie 10 left of the positions, so they go from 0 to 100. A quarter of the way
    // is 25, but only for the square that moved while visible.
    EXPECT_THAT(leftEdgesAt(0.25), ElementsAre(25, 100, 100));
    tick();
    // Nothing moved in this frame, so its start and end are the same.
    EXPECT_THAT(leftEdgesAt(0.25), ElementsAre(100, 100, 100));
}

TEST_F(Blending, ALavaTileThatWrapsIsNeverDrawnOnTheWay) {
    const auto floor = engine.stage.make<scripts::LavaFloor>(engine);
    schedule.onFrame([&] { floor->moveFloor(); });
    tick(144);
    // The first tile passes -568 in frame 143, at -572, and returns to 560 in frame 144. The
    // second has gone from 568 to -8 by then, and is drawn halfway from -4.
    EXPECT_THAT(leftEdgesAt(0.5), ElementsAre(560, -6));
}

/// A resource folder with one image whose three variants are red, green and blue, and whose right half is clear.
class Painting : public testing::Test {
protected:
    Painting() {
        copy(platform::resourceDirectory() / "LiberationSans-Regular.ttf", resources.path());
        writeImage("dot.png", 0xFFFF0000);
        writeImage("dot@2x.png", 0xFF00FF00);
        writeImage("dot@4x.png", 0xFF0000FF);
    }

    void writeImage(const char* name, Uint32 color) const {
        const platform::SdlPtr<SDL_Surface> image(
            SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
        // The rest of the new surface stays zero, which is clear black.
        const SDL_Rect leftHalf{0, 0, 2, 4};
        SDL_FillRect(image.get(), &leftHalf, color);
        IMG_SavePNG(image.get(), (resources.path() / name).c_str());
    }

    /// A screen of that size for content of 480 x 360, with an empty stage.
    void open(platform::PixelSize size) {
        // The old stage goes before the old screen, whose image store its images were made with.
        // The order of the members below gives the same at the end of a test.
        stage.emplace();
        screen.emplace(size, game::configureDisplay({.model = "iPad"}), resources.path());
    }

    Handle<Image> showDot() {
        // Covers the whole content, so its clear half begins at x = 240.
        auto dot = stage->make<Image>(screen->painter().images(), "dot.png", Size{480, 360});
        dot->place({240, 180});
        return dot;
    }

    Color pixelAt(int x, int y) {
        screen->draw(*stage);
        return screen->pixelAt(x, y);
    }

    Folder resources;
    std::optional<platform::Offscreen> screen;
    std::optional<Stage> stage;
};

TEST_F(Painting, TheScaleChoosesTheImageVariant) {
    // The content is 480 wide, so 720 pixels are a scale of 1.5 and 1440 a scale of 3. The second
    // variant starts at the one and the third at the other, and a pixel less still gives the
    // smaller image.
    const std::pair<int, Color> cases[] = {
        {719, {255, 0, 0}}, {720, {0, 255, 0}}, {1439, {0, 255, 0}}, {1440, {0, 0, 255}}};
    for (const auto& [width, expected] : cases) {
        open({width, 1200});
        showDot();
        EXPECT_EQ(pixelAt(10, 600), expected) << width << " pixels wide";
    }
}

TEST_F(Painting, TheContentIsCentredAndClipped) {
    // At a scale of 1 the content leaves 200 pixels over, 100 on each side. The rectangle is
    // larger than the screen, so only clipping can keep the bars black.
    open({680, 360});
    stage->make<Rectangle>(Size{2000, 2000});
    EXPECT_EQ(pixelAt(99, 180), black);
    EXPECT_EQ(pixelAt(100, 180), white);
    EXPECT_EQ(pixelAt(579, 180), white);
    EXPECT_EQ(pixelAt(580, 180), black);
}

TEST_F(Painting, ABarThinnerThanAPixelDoesNotShow) {
    // The first two sizes leave half a pixel on each side. The third has a scale of 1001 / 480,
    // which makes the content 750.75 high and leaves about 0.6 above and below.
    for (const platform::PixelSize size : {platform::PixelSize{480, 361}, {481, 360}, {1001, 752}}) {
        open(size);
        stage->make<Rectangle>(Size{480, 360})->place({240, 180});
        EXPECT_EQ(pixelAt(0, 0), white) << size.width;
        EXPECT_EQ(pixelAt(size.width - 1, size.height - 1), white) << size.width;
    }
}

TEST_F(Painting, AnEdgeFadesOutWithoutADarkHalo) {
    open({480, 360});
    stage->make<Rectangle>(Size{2000, 2000}, Color{255, 0, 0});
    showDot();
    // This pixel lies where the red half meets the clear one. Mixing in the black of the clear
    // pixels would darken it, although the ground behind is red too.
    EXPECT_GE(pixelAt(240, 180).red, 250);
}

TEST_F(Painting, AFileIsDecodedWhenItIsDrawnSharedAndFreedWithItsLastImage) {
    open({480, 360});
    const auto first = showDot();
    const auto second = showDot();
    EXPECT_EQ(screen->painter().textureCount(), 0U);
    screen->draw(*stage);
    EXPECT_EQ(screen->painter().textureCount(), 1U);
    first.remove();
    EXPECT_EQ(screen->painter().textureCount(), 1U);
    second.remove();
    EXPECT_EQ(screen->painter().textureCount(), 0U);
    // This count does not fall when a texture is freed, so 1 means that both images used the same
    // one.
    EXPECT_EQ(screen->painter().texturesMade(), 1U);
}

} // namespace
