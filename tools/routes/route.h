#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "engine/engine.h"

namespace tools {

/// The game's seed when the routes are found and when they are replayed.
inline constexpr std::uint64_t routeSeed = 1;

struct Tap {
    int frame = 0;   ///< in which it is delivered, counted from the one in which the level is entered
    char side = 'L'; ///< or 'R'

    /// Touches that side's jump button and lifts again, for the next frame to deliver.
    void post(engine::Engine& engine) const;
};

/// The taps that win one level. As text it is one line: the level, then each tap's frame and side, as in "4 8L 13R".
struct Route {
    int level = 0;
    std::vector<Tap> taps{};
};

std::ostream& operator<<(std::ostream& out, const Route& route);

/// The level's route in tests/campaign.taps, which is for the screen of 1280 x 720.
Route recordedRoute(int level);

/// Plays the recorded route of the level that has just been entered, up to its last tap. `runFrame` runs each frame.
template <class RunFrame>
void playRoute(engine::Engine& engine, int level, RunFrame runFrame) {
    int frame = 1;
    for (const Tap& tap : recordedRoute(level).taps) {
        for (; frame < tap.frame; ++frame) runFrame();
        tap.post(engine);
    }
}

} // namespace tools
