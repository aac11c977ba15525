// Shows all fifty levels and a score scene in a real window, and ends: the run whose peak memory is measured.

#include "benchmark/windowed_game.h"

int main() {
    tools::WindowedGame game;
    const auto show = [&](const std::string& scene) {
        game.engine().scenes.goTo(scene);
        game.engine().runFrame();
        game.window().show(game.engine().stage, 1);
    };
    for (int level = 2; level <= scripts::levelCount; ++level) show(scripts::scene::level(level));
    show(scripts::scene::scoreMenu);
}
