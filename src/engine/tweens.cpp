/*
 * Moves nodes gradually between two poses. A request is turned at once into a start pose, a
 * destination and a start time, and each `advance()` then places the node by the clock, not by
 * counting frames. `to` and `from` differ in which end is the node's present pose. A completion
 * callback may start further tweens, which take their start time from `completedAt_`.
 */
#include "engine/tweens.h"

namespace engine {
namespace {

Pose withValuesOf(const Tween& tween, Pose pose) {
    pose.position = {tween.x.value_or(pose.position.x), tween.y.value_or(pose.position.y)};
    pose.scale = tween.scale.value_or(pose.scale);
    pose.alpha = tween.alpha.value_or(pose.alpha);
    return pose;
}

/// `pose` with each property that `tween` names set to `share` of the way between `from` and `to`.
Pose partWay(Pose pose, const Tween& tween, const Pose& from, const Pose& to, double share) {
    if (tween.x) pose.position.x = std::lerp(from.position.x, to.position.x, share);
    if (tween.y) pose.position.y = std::lerp(from.position.y, to.position.y, share);
    if (tween.scale) pose.scale = std::lerp(from.scale, to.scale, share);
    if (tween.alpha) pose.alpha = std::lerp(from.alpha, to.alpha, share);
    return pose;
}

} // namespace

Task Tweens::to(const Lifetime::Watch& owner, Node& target, Tween tween) {
    const Pose destination = withValuesOf(tween, target.pose());
    return start(owner, target, std::move(tween), destination);
}

Task Tweens::from(const Lifetime::Watch& owner, Node& target, Tween tween) {
    const Pose destination = target.pose();
    target.setPose(withValuesOf(tween, destination));
    return start(owner, target, std::move(tween), destination);
}

Task Tweens::start(const Lifetime::Watch& owner, Node& target, Tween tween, const Pose& destination) {
    // A tween of 200 ms begun at 1000 and seen at 1210 sets `completedAt_` to 1200, so one that
    // its callback starts counts from 1200, not 1210.
    const Duration startsAt = completedAt_.value_or(clock_.now()) + tween.delay;
    return running_.add(owner, target.watch(), {&target, std::move(tween), target.pose(), destination, startsAt});
}

void Tweens::advance() {
    running_.forEach([this](TaskList<Running>::Entry& entry) {
        const auto& [target, tween, from, to, startsAt] = entry.job;
        const Duration elapsed = clock_.now() - startsAt;
        if (elapsed < Duration::zero()) return;

        entry.ended = elapsed >= tween.time;
        // A tween with a zero `time` has ended by its first turn, so `fraction` is not called with
        // zero.
        const double share = entry.ended ? 1 : tween.easing(fraction(elapsed, tween.time));
        // Builds on the pose of the moment, so tweens of different properties can share a target.
        target->animateTo(partWay(target->pose(), tween, from, to, share));

        if (entry.ended && tween.onComplete) {
            completedAt_ = startsAt + tween.time;
            tween.onComplete();
            completedAt_.reset();
        }
    });
}

} // namespace engine
