#pragma once

#include <chrono>
#include <cstdint>
#include <type_traits>

namespace engine {

/// The game runs at a fixed 30 frames a second.
using Frames = std::chrono::duration<std::int64_t, std::ratio<1, 30>>;

/// Holds both milliseconds and frames exactly, so that no sum of the two is ever rounded.
using Duration = std::common_type_t<Frames, std::chrono::milliseconds>;

/// The game's own time. It derives from the frame number alone, which makes every run repeatable.
class Clock {
public:
    std::int64_t frame() const { return elapsed_.count(); }
    Duration now() const { return elapsed_; }
    void advance() { ++elapsed_; }

private:
    Frames elapsed_{0};
};

/// How many times `whole` fits into `part`, as a real number.
constexpr double fraction(Duration part, Duration whole) {
    return static_cast<double>(part.count()) / static_cast<double>(whole.count());
}

} // namespace engine
