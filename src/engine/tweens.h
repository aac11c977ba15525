#pragma once

#include <optional>

#include "engine/clock.h"
#include "engine/node.h"
#include "engine/task.h"

namespace engine {

/// Maps the elapsed share of a tween's time (0 to 1) to the share of its way.
using Easing = double (*)(double);

namespace easing {

constexpr double linear(double t) {
    return t;
}

constexpr double inQuad(double t) {
    return t * t;
}

constexpr double outQuad(double t) {
    return t * (2 - t);
}

} // namespace easing

/// A gradual change of some of an object's properties; those not named are left alone.
struct Tween {
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> scale{};
    std::optional<double> alpha{};
    Duration delay{};
    Duration time{};
    Easing easing = easing::linear;
    Callback onComplete{};
};

/// Runs the tweens. Each ends exactly on its values, and one that another's completion starts begins at the very
/// moment at which that one ended, so that a chain does not drift.
class Tweens {
public:
    explicit Tweens(const Clock& clock) : clock_(clock) {}

    /// Takes the target from where it is now to the tween's values.
    Task to(const Lifetime::Watch& owner, Node& target, Tween tween);

    /// Sets the tween's values at once, and brings the target back to those that it had.
    Task from(const Lifetime::Watch& owner, Node& target, Tween tween);

    void advance();
    std::size_t count() const { return running_.size(); }

private:
    struct Running {
        Node* target;
        Tween tween;
        Pose from;
        Pose to;
        Duration startsAt;
    };

    Task start(const Lifetime::Watch& owner, Node& target, Tween tween, const Pose& destination);

    const Clock& clock_;
    TaskList<Running> running_;
    std::optional<Duration> completedAt_; ///< set while a completion callback runs
};

} // namespace engine
