#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/engine.h"
#include "routes/route.h"

namespace tools {

/// Times the game's way of doing something and the bare way in turn, and reports both and their ratio.
class SideBySide {
public:
    template <class Game, class Bare>
    void measure(Game game, Bare bare) {
        bare_ += timeOf(bare);
        game_ += timeOf(game);
        ++count_;
    }

    void report(benchmark::State& state) const {
        state.counters["game_us"] = game_.count() / count_;
        state.counters["bare_us"] = bare_.count() / count_;
        state.counters["ratio"] = game_ / bare_;
    }

private:
    using Microseconds = std::chrono::duration<double, std::micro>;

    template <class Work>
    static Microseconds timeOf(Work& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::steady_clock::now() - start;
    }

    Microseconds game_{};
    Microseconds bare_{};
    int count_ = 0;
};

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
