/*
 * Turns the arguments into a map of options, hands that map to the program and turns what it
 * throws into an exit status. Because parsing and the program run inside the same try block, a bad
 * screen size found by the program is reported just like an unknown option.
 */
#include "command_line.h"

#include <algorithm>
#include <iostream>

namespace game {
namespace {

constexpr int longestScreenSide = 8192; // pixels

Options parseOptions(int argc, const char* const* argv, const std::vector<std::string_view>& known) {
    Options options;
    // Names sit at odd places with their values after them, as argv[0] is not an option. With argc
    // 4, i reaches 3, where i + 1 == argc shows that the last name has no value.
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (std::ranges::find(known, name) == known.end()) throw UsageError("unknown option: " + name);
        if (i + 1 == argc) throw UsageError(name + " needs a value");
        // An option given twice keeps its later value.
        options[name] = argv[i + 1];
    }
    return options;
}

/// The game is played in landscape, whichever way round the size is written.
platform::PixelSize parseScreen(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) throw UsageError("--screen takes a size such as 1280x720");
    // The braced list makes minmax return copies, so nothing refers to the parsed temporaries
    // afterwards. Both 720x1280 and 1280x720 give a short side of 720.
    const auto [shortSide, longSide] =
        std::minmax({parseNumber<int>(text.substr(0, cross)), parseNumber<int>(text.substr(cross + 1))});
    if (shortSide < 1 || longSide > longestScreenSide) {
        throw UsageError("each side of --screen must be from 1 to " + std::to_string(longestScreenSide));
    }
    return {longSide, shortSide};
}

} // namespace

Device deviceFrom(const Options& options) {
    Device device;
    if (options.contains("--screen")) device.screen = parseScreen(options.at("--screen"));
    if (options.contains("--model")) device.model = options.at("--model");
    return device;
}

int runProgram(int argc, const char* const* argv, const Syntax& syntax,
               const std::function<void(const Options&)>& program) {
    // UsageError is itself a std::exception, so its handler must come first for status 2 to be
    // reached.
    try {
        program(parseOptions(argc, argv, syntax.options));
        return 0;
    } catch (const UsageError& error) {
        std::cerr << error.what() << "\nusage: " << syntax.usage << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

} // namespace game
