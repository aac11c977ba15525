/*
 * Moves the enemies and hazards in two ways. Patroller and Skull take one step per call, so the
 * level has to call them every frame. The others run on their own schedule once started: Spikes
 * and LeapingFireball chain two tweens, each starting the other when it ends, while Rock and
 * VolcanoFireball let physics move them and only reset or throw them. Those last two need the body
 * that the kit adds before their motion starts.
 */
#include "scripts/hazards.h"

namespace scripts {

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Lengths are in content units.

/// A bound such as 0.3 W is not exact in binary; a patroller that is back on it must not count as past it.
constexpr double boundTolerance = 1e-6;
constexpr auto facingTime = 100ms;

constexpr double skullStep = 2;

// As much as the image is high.
constexpr double spikesRise = 14;
constexpr auto spikesWait = 1000ms;
constexpr auto spikesTravel = 1000ms;

constexpr Size fireballSize{63, 61};
constexpr double leapingFireballScale = 1.4;
// Scaled by 1.4 the ball is about 85 high, so with its centre 100 below the edge it is out of
// sight.
constexpr double leapStartsBelowScreen = 100;
constexpr auto halfLeap = 1000ms;

constexpr auto rockInterval = 2000ms;

constexpr Point throwOffset{0, -20};

SpriteSheet twoFaces(const std::string& file, Size frame) {
    return {.file = file,
            .size = {2 * frame.width, frame.height},
            .frameSize = frame,
            .sequences = {{.name = "left", .firstFrame = 1, .time = facingTime},
                          {.name = "right", .firstFrame = 2, .time = facingTime}}};
}

} // namespace

Patroller::Patroller(Engine& engine, const std::string& file, Size frameSize, Bounds bounds, double step)
    : Sprite(engine.images, engine.clock, twoFaces(file, frameSize)),
      bounds_(bounds),
      horizontalStep_(step),
      verticalStep_(step) {
    setSequence("right");
}

void Patroller::moveHorizontal() {
    moveTo({advance(x(), horizontalStep_), y()});
}

void Patroller::moveVertical() {
    moveTo({x(), advance(y(), verticalStep_)});
}

// Flips the caller's step through the reference, so the turn lasts into later calls. With a max of
// 200 and a step of 2, 200 becomes 202 and the step -2; the next call gives 200, which is not past
// the bound, and the walk goes on. A start further out than one step would flip the step at every
// call and never get back.
double Patroller::advance(double place, double& step) {
    place += step;
    if (place > bounds_.max + boundTolerance) {
        play("left");
        step = -step;
    }
    if (place < bounds_.min - boundTolerance) {
        play("right");
        step = -step;
    }
    return place;
}

Skull::Skull(Engine& engine, Point topLeftCorner, Point bottomRightCorner)
    : Image(engine.images, "images/calavera.png", {26, 26}), topLeft_(topLeftCorner), bottomRight_(bottomRightCorner) {
    place(topLeft_);
}

// The tests run in order on the updated position, so a step that reaches a corner can also begin
// the next side. The comparisons are exact: off the outline no test matches and the skull stays
// put.
void Skull::move() {
    Point at = position();
    if (at.y == topLeft_.y && at.x < bottomRight_.x) at.x += skullStep;
    if (at.x == bottomRight_.x && at.y < bottomRight_.y) at.y += skullStep;
    if (at.y == bottomRight_.y && at.x > topLeft_.x) at.x -= skullStep;
    if (at.x == topLeft_.x && at.y > topLeft_.y) at.y -= skullStep;
    moveTo(at);
}

Spikes::Spikes(Engine& engine) : Image(engine.images, "images/pinchos.png", {47, 14}), schedule_(engine) {}

// To restart a running cycle, call cancel first; otherwise a half-raised height becomes the base.
void Spikes::move() {
    base_ = y();
    rise();
}

// Before the first move there is no base, and the spikes keep their place.
void Spikes::cancel() {
    if (base_) place({x(), *base_});
    motion_.cancel();
}

void Spikes::rise() {
    motion_ = schedule_.tweenTo(*this, {.y = *base_ - spikesRise,
                                        .delay = spikesWait,
                                        .time = spikesTravel,
                                        .easing = easing::outQuad,
                                        .onComplete = [this] { sink(); }});
}

void Spikes::sink() {
    motion_ = schedule_.tweenTo(
        *this, {.y = *base_, .delay = spikesWait, .time = spikesTravel, .easing = easing::inQuad, .onComplete = [this] {
                    rise();
                }});
}

LeapingFireball::LeapingFireball(Engine& engine)
    : Image(engine.images, "images/ball.png", fireballSize),
      schedule_(engine),
      top_(0.5 * engine.content.height),
      bottom_(engine.content.height + leapStartsBelowScreen) {
    setScale(leapingFireballScale);
    place({0, bottom_});
}

void LeapingFireball::moveBall() {
    place({x(), bottom_});
    rise();
}

// Slowing on the way up and speeding up on the way down imitates gravity, though tweens do the
// moving.
void LeapingFireball::rise() {
    motion_ = schedule_.tweenTo(
        *this, {.y = top_, .time = halfLeap, .easing = easing::outQuad, .onComplete = [this] { fall(); }});
}

void LeapingFireball::fall() {
    motion_ = schedule_.tweenTo(
        *this, {.y = bottom_, .time = halfLeap, .easing = easing::inQuad, .onComplete = [this] { rise(); }});
}

Rock::Rock(Engine& engine) : Image(engine.images, "images/roca.png", {25, 23}), schedule_(engine) {}

void Rock::move() {
    timer_ = schedule_.every(rockInterval, [this] { putBack(); });
}

void Rock::putBack() {
    body()->setType(BodyType::Static); // drops its speed
    body()->setType(BodyType::Dynamic);
    place({originX, originY});
}

VolcanoFireball::VolcanoFireball(Engine& engine, Point start, Point force)
    : Image(engine.images, "images/ball.png", fireballSize),
      schedule_(engine),
      throwPoint_(start + throwOffset),
      force_(force),
      screenBottom_(engine.content.height) {
    place(start);
}

void VolcanoFireball::add() {
    check_ = schedule_.onFrame([this] { checkThrow(); });
}

// A fallen ball is parked at the throw point in one check and thrown in the next. The first check
// after add throws at once if the ball is still on the screen.
void VolcanoFireball::checkThrow() {
    if (y() > screenBottom_) {
        body()->setType(BodyType::Static);
        place(throwPoint_);
        inFlight_ = false;
    } else if (!inFlight_) {
        inFlight_ = true;
        place(throwPoint_);
        // The body must be dynamic before the force is applied, since a static one ignores it.
        body()->setType(BodyType::Dynamic);
        force_.x = -force_.x;
        body()->applyForce(force_);
    }
}

} // namespace scripts
