/*
 * Checks everything that runs on the engine's clock (timers, tweens, sprite sequences and sounds)
 * and what happens to it when its object is removed or its task cancelled. Tests schedule
 * callbacks, advance the clock with wait() or tick() and then compare the log or the values. A
 * frame lasts a thirtieth of a second, so 100 ms is three frames, and many of the expected numbers
 * follow from that.
 */
#include "support/rig.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Time = Rig;

TEST_F(Time, TimersFireInTheFirstFrameAtOrAfterTheirTime) {
    std::vector<std::int64_t> fired;
    const auto noteFrame = [&] { fired.push_back(engine.clock.frame()); };
    schedule.after(400ms, noteFrame);
    // The outer timer fires in frame 1. The inner one counts from there and fires in frame 2, not
    // in the same frame.
    schedule.after(1ms, [&] { schedule.after(1ms, noteFrame); });
    schedule.every(2000ms, noteFrame);
    wait(6000ms);
    // 400 ms is exactly frame 12, and 2000 ms is 60 frames.
    EXPECT_THAT(fired, ElementsAre(2, 12, 60, 120, 180));
}

TEST_F(Time, AFrameRunsItsPhasesInOrder) {
    const auto faller = square({50, 50});
    engine.physics.addBody(*faller, {.type = BodyType::Dynamic});
    // Lies on the same spot as the faller, so the first physics step already finds a contact.
    engine.physics.addBody(*square({50, 50}), {.isSensor = true});
    engine.physics.start();

    // The callbacks are registered in the reverse of the expected order, so the order of
    // registration cannot produce the result.
    schedule.onCollision(*faller, [this](Node&) { log.push_back("collision"); });
    schedule.onFrame(note("listener"));
    schedule.tweenTo(*faller, {.alpha = 0.5, .time = 1ms, .onComplete = note("tween")});
    schedule.after(1ms, note("timer"));
    schedule.onTouch(*faller, TouchPhase::began, note("touch"));
    tap({50, 50});
    EXPECT_THAT(log, ElementsAre("touch", "timer", "tween", "listener", "collision"));
}

TEST_F(Time, ATweenWaitsEasesAndEndsExactlyOnItsValues) {
    const auto object = square({0.1, 7});
    schedule.tweenTo(*object, {.x = 100.3, .delay = 200ms, .time = 1000ms, .easing = easing::inQuad});
    wait(200ms);
    EXPECT_EQ(object->x(), 0.1);
    wait(500ms);
    // Half the time eased by inQuad is 0.5 * 0.5 = 0.25 of the way: 0.1 + 0.25 * 100.2 = 25.15.
    EXPECT_NEAR(object->x(), 25.15, 1e-9);
    wait(500ms);
    // Compared exactly: the tween must set its end value and not a sum with rounding errors. The y
    // it was not given stays at 7.
    EXPECT_EQ(object->position(), (Point{100.3, 7}));
    EXPECT_EQ(engine.tweens.count(), 0U);
}

TEST_F(Time, ATweenFromSetsItsValuesAtOnceAndBringsTheObjectBack) {
    const auto object = square({0, 40});
    schedule.tweenFrom(*object, {.y = 240, .delay = 500ms, .time = 1000ms});
    EXPECT_EQ(object->y(), 240);
    wait(1000ms);
    // 500 ms of delay and half of the tween have passed, so y is midway between 240 and 40.
    EXPECT_EQ(object->y(), 140);
    wait(500ms);
    EXPECT_EQ(object->y(), 40);
}

TEST_F(Time, AChainOfTweensDoesNotDriftEvenIfTheyEndBetweenFrames) {
    const auto object = square();
    int links = 0;
    // The callback starts its own successor, and captures next by reference because it has to call
    // itself.
    Callback next = [&] { schedule.tweenTo(*object, {.x = 1, .time = 250ms, .onComplete = [&] { ++links, next(); }}); };
    next();
    wait(60s);
    // 250 ms is 7.5 frames. If each link began in the frame that ended the last, it would take 8
    // frames, and 1800 frames would hold just 225 links. Getting 240 needs the start to be the
    // exact end of the link before.
    EXPECT_EQ(links, 240);
}

TEST_F(Time, ASpritePlaysItsSequenceOnceAndRestsOnTheLastFrame) {
    const SpriteSheet sheet{"sheet.png", {70, 20}, {10, 10}, {{"rest", 1, 7, 500ms, 0}, {"flap", 8, 7, 500ms, 1}}};
    const auto sprite = engine.stage.make<Sprite>(engine.images, engine.clock, sheet);
    wait(300ms);
    // A sequence does not start by itself: the sprite shows frame 1 until play() is called.
    EXPECT_EQ(sprite->frame(), 1);
    sprite->play("flap");
    EXPECT_EQ(sprite->frame(), 8);
    wait(300ms);
    // Seven frames in 500 ms are about 71 ms each, so four have passed after 300 ms: 8 + 4 = 12.
    EXPECT_EQ(sprite->frame(), 12);
    wait(2s);
    // The last frame of the sequence, 8 + 7 - 1.
    EXPECT_EQ(sprite->frame(), 14);
}

TEST_F(Time, ChannelsReplaceTheirSoundAndFallSilentAtItsEnd) {
    const SoundRef first = engine.audio.load("first");
    const SoundRef second = engine.audio.load("second");
    engine.audio.play(1, first, Repeat::forever);
    engine.audio.play(2, first);
    wait(500ms);
    engine.audio.play(2, second);
    wait(900ms);
    // The first sound's end would have fallen 500 ms after the replacement, so it must not silence
    // the channel.
    EXPECT_EQ(engine.audio.playing(2), second.get());
    wait(100ms);
    EXPECT_EQ(engine.audio.playing(2), nullptr);
    EXPECT_EQ(engine.audio.playing(1), first.get());
}

TEST_F(Time, ASoundThatIsLoopingAlreadyCarriesOnUnlessItWasPausedOrStopped) {
    struct Counted : Sound {
        Counted() : Sound("tune", 1s) {}
        void start(int, Repeat) const override { ++starts; }
        // Mutable because start() is const.
        mutable int starts = 0;
    };
    const auto tune = std::make_shared<Counted>();
    const auto startsAfterLooping = [&] {
        engine.audio.play(1, tune, Repeat::forever);
        return tune->starts;
    };
    EXPECT_EQ(startsAfterLooping(), 1);
    // The tune is looping on this channel already, so it is not started afresh.
    EXPECT_EQ(startsAfterLooping(), 1);
    engine.audio.pause(1);
    EXPECT_EQ(startsAfterLooping(), 2);
    engine.audio.stop(1);
    EXPECT_EQ(startsAfterLooping(), 3);
}

using Removal = Rig;

TEST_F(Removal, AnObjectTakesItsChildrenTweensListenersAndBodyAlong) {
    const auto group = engine.stage.make<Group>();
    const auto object = square({50, 50});
    group->insert({object});
    engine.physics.addBody(*object, {});
    schedule.tweenTo(*object, {.x = 60, .time = 100ms, .onComplete = note("tween")});
    schedule.onTouch(*object, TouchPhase::ended, note("ended"));
    // Removing the group takes the object with it in the middle of its own touch. The second
    // listener, the end of the same tap and the running tween must then stay silent.
    schedule.onTouch(*object, TouchPhase::began, [&] { group.remove(); });
    schedule.onTouch(*object, TouchPhase::began, note("second listener"));

    tap({50, 50});
    wait(200ms);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(object);
    // The counts are unsigned, so a sum of zero shows that nothing was left in any of the three.
    EXPECT_EQ(engine.physics.bodyCount() + engine.tweens.count() + engine.touches.listenerCount(), 0U);
    // Removing through an empty handle is allowed.
    EXPECT_NO_THROW(object.remove());
}

TEST_F(Removal, ACallbackMayEndItselfAndThoseStillToComeInItsFrame) {
    const auto object = square();
    std::vector<Task> tasks;
    const auto endAll = [&] {
        // The tasks are cancelled one by one and then again together, so cancelling twice must do
        // no harm, even for the task that is running now.
        for (const Task& task : tasks) task.cancel();
        cancelAll(tasks);
        log.push_back("ended all");
    };
    const auto starters = std::to_array<std::function<Task(Callback)>>({
        [&](Callback callback) { return schedule.every(1ms, callback); },
        [&](Callback callback) { return schedule.onFrame(callback); },
        [&](Callback callback) { return schedule.tweenTo(*object, {.time = 1ms, .onComplete = callback}); },
    });
    for (const auto& begin : starters) {
        // Braces evaluate from left to right, so endAll is registered first and runs before the
        // survivor that is due in the same frame.
        tasks = {begin(endAll), begin(note("survivor"))};
        // Three frames would let a repeating task run again if it had not ended itself.
        tick(3);
        EXPECT_THAT(takeLog(), ElementsAre("ended all"));
    }
}

TEST_F(Removal, ATweensCompletionMayRemoveItsOwnObject) {
    const auto object = square();
    schedule.tweenTo(*object, {.x = 1, .time = 100ms, .onComplete = [&] { object.remove(); }});
    // Ends in the same frame as the tween above, whose completion has just removed the object, so
    // this one is not reported.
    schedule.tweenTo(*object, {.y = 1, .time = 100ms, .onComplete = note("second")});
    wait(200ms);
    EXPECT_FALSE(object);
    EXPECT_THAT(log, IsEmpty());
}

} // namespace
