#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "engine/node.h"
#include "engine/task.h"

namespace engine {

using FingerId = std::int64_t;

enum class TouchPhase { began, ended };

using TouchHandler = std::function<void(TouchPhase)>;

/// Carries touches from the fingers to the objects. Each phase of a touch goes to one object, the topmost one under
/// the finger that listens, so a touch may well begin on one object and end on another.
class Touches {
public:
    explicit Touches(const Node& root) : root_(root) {}

    /// A finger touches or lifts at that point of the screen; the next frame delivers it.
    void post(FingerId finger, TouchPhase phase, Point point);

    /// A group that listens is touched wherever one of its shown children is.
    Task listen(const Lifetime::Watch& owner, const Node& object, TouchHandler handler);

    /// Delivers nothing until `resume`, and nothing ever of a finger that is down now or comes down meanwhile.
    void suspend();
    void resume() { suspended_ = false; }

    void deliver();
    std::size_t listenerCount() const { return listeners_.size(); }

private:
    struct Touch {
        FingerId finger;
        TouchPhase phase;
        Point point;
    };

    struct Listener {
        const Node* object;
        TouchHandler handler;
    };

    bool track(const Touch& touch);
    const Node* topmostListener(const Node& object, Point inParent, bool parentInSight) const;

    const Node& root_;
    TaskList<Listener> listeners_;
    std::vector<Touch> posted_;
    std::set<FingerId> fingersDown_;
    bool suspended_ = false;
};

} // namespace engine
