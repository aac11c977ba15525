#pragma once

#include "config.h"
#include "game.h"
#include "platform/paths.h"
#include "platform/speakers.h"
#include "platform/window.h"
#include "routes/route.h"
#include "windowless/folder.h"

namespace tools {

/// The game as a player has it, with window and sound, but running its frames as fast as it is told to.
class WindowedGame {
public:
    /// Goes by way of the menus to level 1, and so loads all that a player would have loaded by then.
    WindowedGame() {
        tapAndWait({0, 0});     // for the title
        tapAndWait({285, 190}); // play
        tapAndWait({135, 115}); // level 1
    }

    engine::Engine& engine() { return game_.engine; }
    platform::Window& window() { return window_; }

private:
    void tapAndWait(engine::Point point) {
        engine().touches.post(0, engine::TouchPhase::began, point);
        engine().touches.post(0, engine::TouchPhase::ended, point);
        for (int frame = 0; frame < 300; ++frame) engine().runFrame();
    }

    game::Device device_;
    engine::DisplaySettings display_ = game::configureDisplay(device_);
    Folder documents_;
    scripts::Directories directories_{platform::resourceDirectory(), documents_.path()};
    platform::Window window_{game::title, device_.screen, display_, directories_.resources};
    platform::Speakers speakers_{directories_.resources, platform::Speakers::Mode::audible};
    std::ostream nowhere_{nullptr};
    game::Game game_{{window_.painter().images(), speakers_, nowhere_}, display_.content, directories_, routeSeed};
};

} // namespace tools
