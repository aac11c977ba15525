#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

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

} // namespace tools
