#pragma once

#include <algorithm>
#include <chrono>

#include "engine/clock.h"

namespace platform {

/// Turns real time into game frames. What is left over, less than a frame, is how far to blend towards the last one.
class FramePacer {
public:
    /// After a stall the game catches up no more than this; the rest of the time is lost rather than raced through.
    static constexpr engine::Frames longestCatchUp{4};

    /// How many frames are due now that `elapsed` more has passed.
    int framesDue(std::chrono::nanoseconds elapsed) {
        owed_ = std::min<Time>(owed_ + elapsed, longestCatchUp);
        const auto due = std::chrono::floor<engine::Frames>(owed_);
        owed_ -= due;
        return static_cast<int>(due.count());
    }

    double blend() const { return std::chrono::duration<double>(owed_) / engine::Frames{1}; }

private:
    using Time = std::common_type_t<std::chrono::nanoseconds, engine::Frames>;

    Time owed_{0};
};

} // namespace platform
