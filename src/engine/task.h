#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/lifetime.h"

namespace engine {

using Callback = std::function<void()>;

/// Refers to a timer, a tween or a listener so that it can be cancelled. Dropping a `Task` cancels nothing, and
/// cancelling one that is empty or over is harmless.
class Task {
public:
    /// A task lasts until it is ended, or its owner or the object that it works on is gone.
    struct State {
        Lifetime::Watch owner;
        Lifetime::Watch subject;
        bool ended = false;

        bool isLive() const { return !ended && !owner.expired() && !subject.expired(); }
    };

    Task() = default;
    explicit Task(std::weak_ptr<State> state) : state_(std::move(state)) {}

    void cancel() const {
        if (const auto state = state_.lock()) state->ended = true;
    }

private:
    std::weak_ptr<State> state_;
};

/// Cancels all of `tasks` and forgets them.
inline void cancelAll(std::vector<Task>& tasks) {
    for (const Task& task : tasks) task.cancel();
    tasks.clear();
}

/// The tasks of one kind, in the order in which they were added. It is what lets any callback add or end any task,
/// its own included: a task that is over is skipped at once, but freed only when no pass over the list is under way.
template <class Job>
class TaskList {
public:
    struct Entry : Task::State {
        Job job;
    };

    Task add(const Lifetime::Watch& owner, Job job) { return add(owner, owner, std::move(job)); }

    Task add(Lifetime::Watch owner, Lifetime::Watch subject, Job job) {
        sweep();
        entries_.push_back(std::make_shared<Entry>(Entry{{std::move(owner), std::move(subject)}, std::move(job)}));
        return Task(entries_.back());
    }

    /// Visits the live entries. Those added meanwhile wait for the next pass.
    template <std::invocable<Entry&> Visit>
    void forEach(Visit visit) {
        ++passes_;
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (Entry& entry = *entries_[i]; entry.isLive()) visit(entry);
        }
        --passes_;
        sweep();
    }

    template <std::predicate<const Job&> Test>
    bool any(Test test) const {
        return std::ranges::any_of(entries_, [&](const auto& entry) { return entry->isLive() && test(entry->job); });
    }

    std::size_t size() const {
        return std::ranges::count_if(entries_, [](const auto& entry) { return entry->isLive(); });
    }

private:
    void sweep() {
        if (passes_ == 0) std::erase_if(entries_, [](const auto& entry) { return !entry->isLive(); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int passes_ = 0;
};

} // namespace engine
