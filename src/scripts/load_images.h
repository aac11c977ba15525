#pragma once

#include "scripts/gf.h"

namespace scripts {

/// What the main menu and the world menu show between them.
struct MenuImages {
    engine::Handle<engine::Image> bg, bg_world, luz, luz_menu;
    engine::Handle<Clouds> nubes;
    engine::Handle<engine::Image> mountain_back, mountain_front;
    engine::Handle<engine::Image> zandrove, kelmorin, check; ///< the title's two words and its exclamation mark
    engine::Handle<engine::Image> play, sound_on, sound_off;
    engine::Handle<LavaFloor> lava;
    engine::Handle<engine::Image> back;
    engine::Handle<engine::Image> left;  ///< the arrow at the right edge, which slides the pages to the left
    engine::Handle<engine::Image> right; ///< the arrow at the left edge

    std::vector<engine::Handle<engine::Node>> all() const;

    /// One frame's step of the lava and the clouds.
    void drift() const;
};

/// What every level shows. One set serves all the levels that are played without going back to the menus.
struct GameImages {
    engine::Handle<engine::Image> bg; ///< of the first world
    engine::Handle<engine::Rectangle> shadow, dead_lava;
    engine::Handle<LavaFloor> lava;
    engine::Handle<engine::Sprite> bill;
    engine::Handle<engine::Image> btn_left_off, btn_left_on, btn_right_off, btn_right_on, pause;
};

/// Builds the image sets, with every image hidden at its place. The scenes only show them and insert them into their
/// views, with which they go in the end.
class ImageLoader {
public:
    ImageLoader(engine::Engine& engine, const Kit& gf) : engine_(engine), gf_(gf) {}

    MenuImages loadMenu() const;

    /// Also closes the screen in with two walls, a ceiling and the deadly strip, in place of the previous set's.
    GameImages loadWorld1();

private:
    engine::Handle<engine::Rectangle> addBoundary(engine::Size size, engine::ReferencePoint reference,
                                                  engine::Point place);

    engine::Engine& engine_;
    const Kit& gf_;

    /// What no view may ever take of the latest game set: the boundaries, and `bg` beyond the first world.
    engine::Owned<engine::Group> leftovers_;
};

} // namespace scripts
