#pragma once

#include <algorithm>

#include "engine/drawables.h"
#include "engine/engine.h"

namespace scripts {

inline constexpr engine::Size fullScreen{570, 360};

/// An image or a rectangle that fills the screen. On the tallest screens a view that is shifted down would leave a bare
/// strip above it, so there it is drawn a little taller, up to the top edge.
template <std::derived_from<engine::Node> Base>
class Backdrop : public Base {
public:
    using Base::Base;

private:
    engine::Quad quad(const engine::Pose& onScreen) const override {
        engine::Quad quad = Base::quad(onScreen);
        const double bareStrip = std::max(quad.centre.y - quad.size.height / 2, 0.0);
        quad.centre.y -= bareStrip / 2;
        quad.size.height += bareStrip;
        return quad;
    }
};

/// The lava along the bottom of the screen: two tiles that scroll to the left for ever. It is only for show; what
/// kills the hero is the deadly strip of the game's image set.
class LavaFloor : public engine::Group {
public:
    static constexpr engine::Size tileSize{568, 51};

    explicit LavaFloor(engine::Engine& engine);

    /// One frame's step.
    void moveFloor();
};

/// Three clouds at three depths, which drift to the left for ever.
class Clouds : public engine::Group {
public:
    explicit Clouds(engine::Engine& engine);

    /// One frame's step.
    void moveCloud();
};

} // namespace scripts
