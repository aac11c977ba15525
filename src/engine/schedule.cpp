/*
 * Passes each request on to the part of the engine that keeps tasks of its kind, with a watch on
 * this schedule's lifetime as the owner. A task list skips entries whose owner has expired, so
 * ending that one lifetime stops them all without a list of them being kept here.
 */
#include "engine/schedule.h"

#include "engine/engine.h"

namespace engine {

Task Schedule::after(Duration delay, Callback callback) {
    return engine_.timers.after(lifetime_.watch(), delay, std::move(callback));
}

Task Schedule::every(Duration interval, Callback callback) {
    return engine_.timers.every(lifetime_.watch(), interval, std::move(callback));
}

Task Schedule::tweenTo(Node& target, Tween tween) {
    return engine_.tweens.to(lifetime_.watch(), target, std::move(tween));
}

Task Schedule::tweenFrom(Node& target, Tween tween) {
    return engine_.tweens.from(lifetime_.watch(), target, std::move(tween));
}

Task Schedule::onFrame(Callback callback) {
    return engine_.frameListeners.add(lifetime_.watch(), std::move(callback));
}

Task Schedule::onTouch(const Node& object, TouchHandler handler) {
    return engine_.touches.listen(lifetime_.watch(), object, std::move(handler));
}

// Wraps the callback in a handler for both phases that ignores the other one, so the touch
// listener itself still hears of each.
Task Schedule::onTouch(const Node& object, TouchPhase phase, Callback callback) {
    return onTouch(object, [phase, callback = std::move(callback)](TouchPhase happened) {
        if (happened == phase) callback();
    });
}

Task Schedule::onCollision(const Node& object, CollisionHandler handler) {
    return engine_.physics.listen(lifetime_.watch(), object, std::move(handler));
}

Task Schedule::onApplicationExit(Callback callback) {
    return engine_.exitListeners.add(lifetime_.watch(), std::move(callback));
}

} // namespace engine
