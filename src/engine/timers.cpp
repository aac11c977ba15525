/*
 * Keeps one-shot and repeating timers in one task list and fires those that are due on each pass.
 */
#include "engine/timers.h"

namespace engine {

Task Timers::after(const Lifetime::Watch& owner, Duration delay, Callback callback) {
    return timers_.add(owner, {clock_.now() + delay, std::nullopt, std::move(callback)});
}

Task Timers::every(const Lifetime::Watch& owner, Duration interval, Callback callback) {
    return timers_.add(owner, {clock_.now() + interval, interval, std::move(callback)});
}

void Timers::fireDue() {
    timers_.forEach([this](TaskList<Timer>::Entry& entry) {
        Timer& timer = entry.job;
        if (clock_.now() < timer.due) return;
        if (timer.interval) {
            // Counted from the due time, not from now, so lateness does not add up: due at 100 and
            // fired at 116, an interval of 100 gives 200.
            timer.due += *timer.interval;
        } else {
            entry.ended = true;
        }
        timer.callback();
    });
}

} // namespace engine
