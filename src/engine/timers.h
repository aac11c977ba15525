#pragma once

#include <optional>

#include "engine/clock.h"
#include "engine/task.h"

namespace engine {

/// Calls functions later. A timer fires in the first frame at or after its time.
class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    Task after(const Lifetime::Watch& owner, Duration delay, Callback callback);
    Task every(const Lifetime::Watch& owner, Duration interval, Callback callback);

    void fireDue();
    std::size_t count() const { return timers_.size(); }

private:
    struct Timer {
        Duration due;
        std::optional<Duration> interval;
        Callback callback;
    };

    const Clock& clock_;
    TaskList<Timer> timers_;
};

} // namespace engine
