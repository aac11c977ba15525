#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tools {

/// The game's seed when the routes are found and when they are replayed.
inline constexpr std::uint64_t routeSeed = 1;

struct Tap {
    int frame = 0; ///< in which it is delivered, counted from the one in which the level is entered
    char side = 'L';

    const char* buttonTag() const { return side == 'L' ? "left" : "right"; }
};

/// The taps that win one level. As text it is one line: the level, then each tap's frame and side, as in "4 8L 13R".
struct Route {
    int level = 0;
    std::vector<Tap> taps{};

    friend std::ostream& operator<<(std::ostream& out, const Route& route) {
        out << route.level;
        for (const Tap& tap : route.taps) out << ' ' << tap.frame << tap.side;
        return out;
    }

    friend std::istream& operator>>(std::istream& in, Route& route) {
        std::string line;
        std::getline(in, line);
        std::istringstream words(line);
        route = {};
        words >> route.level;
        for (Tap tap; words >> tap.frame >> tap.side;) route.taps.push_back(tap);
        return in;
    }
};

} // namespace tools
