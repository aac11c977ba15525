/*
 * Starts the program: `main` gives `game::runProgram` the arguments, the usage line and the option
 * names, along with `play`, which sets up the screen, the sound and the game and then runs the
 * window's loop.
 */
#include <iostream>

#include "command_line.h"
#include "game.h"
#include "platform/paths.h"
#include "platform/speakers.h"
#include "platform/window.h"

namespace {

void play(const game::Options& options) {
    const game::Device device = game::deviceFrom(options);
    const engine::DisplaySettings display = game::configureDisplay(device);
    const scripts::Directories directories{.resources = platform::resourceDirectory(),
                                           .documents = platform::documentsDirectory("zandrove-kelmorin")};

    // The game is handed the window's images and the speakers, so both must exist before it. As
    // locals they are also destroyed after it.
    platform::Window window(game::title, device.screen, display, directories.resources);
    platform::Speakers speakers(directories.resources, platform::Speakers::Mode::audible);
    game::Game game({window.painter().images(), speakers, std::cout}, display.content, directories,
                    game::seedFromClock());
    window.run(game.engine);
}

} // namespace

int main(int argc, char** argv) {
    return game::runProgram(argc, argv, {"zandrove-kelmorin [--screen WxH] [--model NAME]", {"--screen", "--model"}},
                            play);
}
