/*
 * Drives the game by a conversation over standard input and output: each line that is not blank is
 * handed to `obey`, and its answer is printed before the next line is read. The options are turned
 * into the game's setup once, before the first line.
 */
#include <iostream>

#include "command_line.h"
#include "drive/driver.h"
#include "platform/paths.h"

namespace {

tools::WindowlessGame::Setup setupFrom(const game::Options& options) {
    // Unlike the other settings, the documents folder has no default to fall back on.
    if (!options.contains("--documents")) throw game::UsageError("--documents is needed");
    return {.directories = {.resources = options.contains("--resources") ? options.at("--resources")
                                                                         : platform::resourceDirectory().string(),
                            .documents = options.at("--documents")},
            .device = game::deviceFrom(options),
            .seed = options.contains("--seed") ? game::parseNumber<std::int64_t>(options.at("--seed"))
                                               : game::seedFromClock()};
}

void drive(const game::Options& options) {
    tools::WindowlessGame game(setupFrom(options), std::cout);
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no answer at all, so answers match up with commands and not with lines.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const std::string answer = tools::obey(game, line);
        // `std::endl` flushes, since a program at the other end of a pipe may wait for this answer
        // before it sends more.
        std::cout << answer << std::endl;
    }
    // Reached only when the input ends; an exception from `obey` leaves the loop and passes this
    // by.
    game.engine().raiseApplicationExit();
}

} // namespace

int main(int argc, char** argv) {
    const game::Syntax syntax{"drive --documents DIR [--resources DIR] [--screen WxH] [--model NAME] [--seed N]\n"
                              "commands: tick N | await SCENE | down ID X Y | up ID X Y | dump | shot FILE",
                              {"--documents", "--resources", "--screen", "--model", "--seed"}};
    return game::runProgram(argc, argv, syntax, drive);
}
