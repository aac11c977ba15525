#pragma once

#include "engine/physics.h"
#include "engine/task.h"
#include "engine/touches.h"
#include "engine/tweens.h"

namespace engine {

class Engine;

/// Starts timers, tweens and listeners on behalf of one owner, and ends them all when the owner goes. A class that
/// keeps a `Schedule` can therefore hand it callbacks that capture `this`.
class Schedule {
public:
    explicit Schedule(Engine& engine) : engine_(engine) {}

    Task after(Duration delay, Callback callback);
    Task every(Duration interval, Callback callback);

    Task tweenTo(Node& target, Tween tween);
    Task tweenFrom(Node& target, Tween tween);

    Task onFrame(Callback callback);
    Task onTouch(const Node& object, TouchHandler handler);
    Task onTouch(const Node& object, TouchPhase phase, Callback callback);
    Task onCollision(const Node& object, CollisionHandler handler);
    Task onApplicationExit(Callback callback);

    /// Ends everything now, and for good: nothing started afterwards runs either.
    void end() { lifetime_.end(); }

private:
    Engine& engine_;
    Lifetime lifetime_;
};

} // namespace engine
