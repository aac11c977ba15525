#pragma once

#include <SDL.h>

#include "config.h"
#include "game.h"
#include "platform/paths.h"
#include "platform/speakers.h"
#include "platform/window.h"
#include "routes/route.h"
#include "windowless/folder.h"

namespace tools {

/// The game as a player has it, with window and sound, and played by touches alone, but running its frames as fast as
/// it is told to.
class WindowedGame {
public:
    /// Goes by way of the menus to level 1, and wins its way on to the frame in which `level` is entered.
    explicit WindowedGame(int level) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); // decodes and mixes every sound, with or without a sound card
        await(scripts::scene::mainMenu);
        waitAndTap({285, 190}); // play
        waitAndTap({135, 115}); // level 1
        await(scripts::scene::level(1));
        for (int won = 1; won < level; ++won) {
            win(won);
            waitAndTap({427, 180}); // next
            await(scripts::scene::level(won + 1));
        }
    }

    engine::Engine& engine() { return game_.engine; }
    platform::Window& window() { return window_; }

    /// From the frame in which the level is entered to the score scene.
    void win(int level) {
        playRoute(engine(), level, [this] { runFrame(); });
        await(scripts::scene::scoreMenu);
    }

    /// Throws if the game does not come to that scene.
    void await(const std::string& scene) {
        for (engine::Frames waited{}; engine().scenes.current() != scene; ++waited) {
            if (waited > longestAwait) throw std::runtime_error("waited in vain for " + scene);
            runFrame();
        }
    }

    /// Taps once the scene has had time to show its controls.
    void waitAndTap(engine::Point point) {
        for (engine::Frames waited{}; waited < longestIntro; ++waited) runFrame();
        engine().touches.post(0, engine::TouchPhase::began, point);
        engine().touches.post(0, engine::TouchPhase::ended, point);
    }

private:
    static constexpr std::chrono::seconds longestAwait{30};
    static constexpr std::chrono::seconds longestIntro{5};

    /// Drawing every frame takes minutes, and comes to the same peak of memory.
    static constexpr int framesAPicture = 30;

    void runFrame() {
        engine().runFrame();
        if (engine().clock.frame() % framesAPicture == 0) window_.show(engine().stage, 1);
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
