/*
 * Runs the whole game frame by frame with an offscreen screen and silent speakers. Callers advance
 * it with tick or await, then read the stage through shown.
 */
#include "windowless/windowless_game.h"

namespace tools {
namespace {

constexpr int longestAwait = 1000; // frames

} // namespace

// Declaration order matters: the screen uses display_, and the game uses screen_ and speakers_.
WindowlessGame::WindowlessGame(const Setup& setup, std::ostream& console)
    : display_(game::configureDisplay(setup.device)),
      screen_(setup.device.screen, display_, setup.directories.resources),
      speakers_(setup.directories.resources, platform::Speakers::Mode::silent),
      game_({screen_.painter().images(), speakers_, console}, display_.content, setup.directories, setup.seed) {}

void WindowlessGame::tick(std::int64_t frames) {
    for (; frames > 0; --frames) engine().runFrame();
}

bool WindowlessGame::await(const std::string& scene) {
    const engine::Scenes& scenes = engine().scenes;
    // No frame has run yet, so the loop below would miss this entry.
    if (engine().clock.frame() == 0 && scenes.current() == scene) return true; // entered by the start-up

    for (int i = 0; i < longestAwait; ++i) {
        tick();
        // Being current is not enough: a scene last entered at frame 40 does not count at frame
        // 50.
        if (scenes.lastEntryFrame() == engine().clock.frame() && scenes.current() == scene) return true;
    }
    return false;
}

std::vector<Shown> WindowlessGame::shown() const {
    std::vector<Shown> objects;
    game_.engine.stage.forEachShown([&](engine::Node& object, const engine::Pose& onScreen) {
        // Derived types match too; nodes of other kinds are left out.
        if (const auto* image = dynamic_cast<const engine::Image*>(&object)) {
            objects.push_back({Shown::Kind::image, image->file(), onScreen, object});
        } else if (const auto* text = dynamic_cast<const engine::Text*>(&object)) {
            objects.push_back({Shown::Kind::text, text->text(), onScreen, object});
        }
    });
    return objects;
}

} // namespace tools
