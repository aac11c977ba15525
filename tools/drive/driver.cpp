/*
 * Carries out one command at a time and then describes the game. `obey` splits the line into words
 * and chooses the action by the first word and the number of words after it. The answer is built
 * after the action, so its frame and scene are those the command led to. `dump` changes nothing
 * and only lengthens the answer with what is shown and heard.
 */
#include "drive/driver.h"

#include <cmath>
#include <iomanip>
#include <iterator>
#include <sstream>

#include "command_line.h"

namespace tools {
namespace {

using game::parseNumber;
using game::UsageError;

// A stream's usual six digits would turn 1234.5678 into 1234.57.
constexpr int significantDigits = 10;

double parseCoordinate(const std::string& word) {
    const auto value = parseNumber<double>(word);
    // Infinities and NaN are refused here, so neither can become the place of a touch.
    if (!std::isfinite(value)) throw UsageError("not a place: " + word);
    return value;
}

/// All that follows the command's own word, since a file's name may hold spaces.
std::string argumentOf(const std::string& line, const std::string& command) {
    // There must be an argument, which `obey` ensures by counting the words first. In "shot a
    // b.png\r" the argument starts at 5 and its last character is at 11, so 7 characters are kept:
    // "a b.png".
    const std::size_t first = line.find_first_not_of(" \t", line.find(command) + command.size());
    return line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
}

// The game's own names and texts hold no control characters, so `std::quoted` is all the escaping that JSON needs.
void writeObjects(std::ostream& json, const WindowlessGame& game) {
    json << R"(, "objects": [)";
    const char* separator = "";
    for (const Shown& shown : game.shown()) {
        json << std::exchange(separator, ", ") << (shown.kind == Shown::Kind::text ? R"({"text": )" : R"({"image": )")
             << std::quoted(shown.content) << R"(, "x": )" << shown.pose.position.x << R"(, "y": )"
             << shown.pose.position.y << R"(, "alpha": )" << shown.pose.alpha << '}';
    }
    json << ']';
}

void writeChannels(std::ostream& json, const engine::Audio& audio) {
    json << R"(, "channels": {)";
    const char* separator = "";
    // Channels count from 1, and silent ones are left out. The number is quoted because a JSON key
    // must be a string.
    for (int channel = 1; channel <= engine::Audio::channelCount; ++channel) {
        if (const engine::Sound* sound = audio.playing(channel)) {
            json << std::exchange(separator, ", ") << '"' << channel << R"(": )" << std::quoted(sound->file());
        }
    }
    json << '}';
}

} // namespace

std::string obey(WindowlessGame& game, const std::string& line) {
    std::istringstream input(line);
    const std::vector<std::string> words(std::istream_iterator<std::string>(input), {});
    // The size is compared first, so `words[0]` is not read when there are no words. "tick" and
    // "tick 5 6" both fail here and end as bad commands.
    const auto is = [&](std::string_view command, std::size_t arguments) {
        return words.size() == arguments + 1 && words[0] == command;
    };
    engine::Engine& engine = game.engine();

    if (is("tick", 1)) {
        game.tick(parseNumber<std::uint32_t>(words[1]));
    } else if (is("await", 1)) {
        if (!game.await(words[1])) throw UsageError("waited in vain for " + words[1]);
    } else if (is("down", 3) || is("up", 3)) {
        // The touch is only posted; it takes a later `tick` or `await` to run the frame that
        // delivers it.
        engine.touches.post(parseNumber<engine::FingerId>(words[1]),
                            words[0] == "down" ? engine::TouchPhase::began : engine::TouchPhase::ended,
                            {parseCoordinate(words[2]), parseCoordinate(words[3])});
    } else if (words.size() > 1 && words[0] == "shot") {
        game.screen().draw(engine.stage);
        game.screen().save(argumentOf(line, words[0]));
    } else if (!is("dump", 0)) {
        throw UsageError("bad command: " + line);
    }

    std::ostringstream json;
    json << std::setprecision(significantDigits) << R"({"frame": )" << engine.clock.frame() << R"(, "scene": )"
         << std::quoted(engine.scenes.current());
    if (is("dump", 0)) {
        writeObjects(json, game);
        writeChannels(json, engine.audio);
    }
    json << '}';
    return json.str();
}

} // namespace tools
