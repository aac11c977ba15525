/*
 * Plays a level in moves of a few frames and keeps score from the collisions that the engine
 * reports. `Course` sorts the objects once at the start, and its order of stars gives each star
 * its bit in `stars_`. Each frame goes through `runFrame`, so that `frame_` stays in step with the
 * engine and the recorded taps can be replayed by `fork`.
 */
#include "routes/attempt.h"

#include <algorithm>

namespace tools {
namespace {

using engine::Node;
using engine::Point;
namespace tag = scripts::tag;

/// Units between the hero and any hazard, so that a route survives small changes.
constexpr double clearance = 3;

} // namespace

// The object must have a body. A round one gives a negative distance inside it, a box gives 0. For
// a box 20 wide and 10 high, a point 13 across and 9 down from the centre is 3 and 4 outside, so 5
// away.
double distanceTo(const Node& object, Point point) {
    const Point offset = point - object.position() - object.bounds().centre();
    if (const auto radius = object.body()->radius()) return std::hypot(offset.x, offset.y) - *radius;
    return std::hypot(std::max(std::abs(offset.x) - object.width() / 2, 0.0),
                      std::max(std::abs(offset.y) - object.height() / 2, 0.0));
}

// The hero's body must be round, or `value()` throws.
Course::Course(const engine::Stage& stage, const Node& hero) : heroRadius(hero.body()->radius().value()) {
    stage.forEachShown([&](const Node& object, const engine::Pose&) {
        if (!object.body() || &object == &hero) return;
        if (object.name == tag::door) {
            door = &object;
        } else if (object.name == tag::star) {
            stars.push_back(&object);
        } else if (tag::isDeadly(object.name)) {
            hazards.push_back(&object);
        } else if (object.name != tag::greenPlatform) {
            // Green platforms are in no list, so a guide built from this course sees no obstacle
            // in them.
            solids.push_back(&object);
        }
    });
}

Attempt::Attempt(int levelId, engine::Size content)
    : content_(content), level_(levelId, content, routeSeed), route_{levelId} {
    schedule_.onCollision(level_.hero(), [this](const Node& other) { onCollision(other); });
    while (level_.engine().scenes.isChanging()) runFrame();
}

void Attempt::move(std::optional<char> side) {
    if (side) tap(*side);
    for (int i = 0; i < framesPerMove && state_ == State::playing; ++i) {
        runFrame();
        // Checked after the frame, so closeness to a hazard turns even a win in that same frame
        // into a loss.
        if (isNearHazard()) state_ = State::lost;
    }
}

std::unique_ptr<Attempt> Attempt::fork() const {
    auto copy = std::make_unique<Attempt>(route_.level, content_);
    auto next = route_.taps.begin();
    // A tap is stamped with the frame that delivers it, so one stamped 13 is posted once the copy
    // has run 12 frames. The constructor has already run the frames of the scene change, and those
    // count too.
    while (copy->frame_ < frame_) {
        if (next != route_.taps.end() && next->frame == copy->frame_ + 1) copy->tap((next++)->side);
        copy->runFrame();
    }
    return copy;
}

void Attempt::tap(char side) {
    route_.taps.emplace_back(Tap{frame_ + 1, side}).post(level_.engine());
}

void Attempt::runFrame() {
    // Must come before the frame runs, since `velocity` is the difference that one frame makes.
    lastPosition_ = position();
    level_.engine().runFrame();
    ++frame_;
}

void Attempt::onCollision(const Node& other) {
    if (tag::isDeadly(other.name)) {
        state_ = State::lost;
    } else if (other.name == tag::star) {
        stars_.set(std::ranges::find(course_.stars, &other) - course_.stars.begin());
    } else if (other.name == tag::door) {
        // A loss already noted is not undone by reaching the door.
        if (state_ == State::playing) state_ = stars_.all() ? State::won : State::lost;
    } else {
        ++bounces_;
    }
}

bool Attempt::isNearHazard() const {
    const double reach = course_.heroRadius + clearance;
    return std::ranges::any_of(course_.hazards, [&](const Node* it) { return distanceTo(*it, position()) < reach; });
}

} // namespace tools
