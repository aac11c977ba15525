/*
 * Tests the game's moving objects one at a time, without a level around them. A test makes an
 * object through the kit, starts it, and lets either calls of its move method or the passing of
 * time carry it along, then compares places with numbers worked out beforehand. Helpers that wait
 * or repeat build on what went before, so the expectations within a test form one timeline and
 * depend on their order. The last two tests load a whole set of images instead, to try the hero
 * with his buttons and the boundaries around him.
 */
#include "scripts/load_images.h"
#include "scripts/vocabulary.h"
#include "support/rig.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Objects : public Rig {
protected:
    Objects() { engine.physics.start(); }

    template <class Step>
    static void repeat(int times, Step step) {
        for (int i = 0; i < times; ++i) step();
    }

    /// Where the patroller is in each step in which it turns about.
    static std::vector<double> turnsOf(scripts::Patroller& patroller, void (scripts::Patroller::*move)(), int count) {
        std::vector<double> turns;
        // The limit on steps ends the loop for a patroller that does not turn; the list is then
        // too short and the matcher fails.
        for (int steps = 0; std::ssize(turns) < count && steps < 10000; ++steps) {
            const int facing = patroller.frame();
            (patroller.*move)();
            // A turn shows as a change of the animation frame. The patrollers tested here have 0
            // for the coordinate they do not move along, so the sum is the other one.
            if (patroller.frame() != facing) turns.push_back(patroller.x() + patroller.y());
        }
        return turns;
    }

    /// Follows one throw of a fireball, and gives its highest point, as seen from where it was thrown.
    Point apexOf(const Node& fireball, Point throwPoint) {
        Point apex = throwPoint;
        for (int frames = 0; fireball.y() <= 320 && frames < 1000; ++frames) {
            tick();
            // Heights grow downwards, so a smaller y is higher.
            if (fireball.y() < apex.y) apex = fireball.position();
        }
        // The frame after the fireball has passed 320 must put it back, which also leaves it ready
        // for the next call.
        tick();
        EXPECT_EQ(fireball.position(), throwPoint);
        return apex - throwPoint;
    }

    scripts::Kit gf{engine};
    scripts::ImageLoader loader{engine, gf};
};

TEST_F(Objects, TheFloorsTilesScrollAndTakeTurns) {
    const auto floor = gf.createFloor();
    const auto tilesAfter = [&](int calls) {
        repeat(calls, [&] { floor->moveFloor(); });
        return std::vector{floor->children()[0]->x(), floor->children()[1]->x()};
    };
    // At 4 units a call, 142 calls make 568, the width of one tile. The first tile goes on to -572
    // and then jumps to 560, which is 568 to the right of the other tile at -8.
    EXPECT_THAT(tilesAfter(142), ElementsAre(-568, 0));
    EXPECT_THAT(tilesAfter(1), ElementsAre(-572, -4));
    EXPECT_THAT(tilesAfter(1), ElementsAre(560, -8));
    EXPECT_THAT(tilesAfter(142), ElementsAre(-8, 560));
}

TEST_F(Objects, ACloudReturnsOnceItIsPastTheLeftEdge) {
    const auto clouds = gf.createCloud();
    // The places fit a drift of 0.8 a call: 163 * 0.8 = 130.4, and for the third cloud 600 - 164 *
    // 0.8 = 468.8.
    repeat(163, [&] { clouds->moveCloud(); });
    EXPECT_THAT(clouds->children()[0]->position(), IsAt(-130.4, 71.25));
    clouds->moveCloud();
    EXPECT_THAT(clouds->children()[0]->position(), IsAt(700, 71.25));
    EXPECT_THAT(clouds->children()[2]->position(), IsAt(468.8, 231.25));
}

TEST_F(Objects, PatrollersTurnOneStepBeyondTheirBounds) {
    using scripts::Patroller;
    using testing::DoubleNear;
    EXPECT_THAT(turnsOf(*gf.createPhantom({20, 0}, {20, 330}), &Patroller::moveHorizontal, 3),
                ElementsAre(332, 18, 332));
    EXPECT_THAT(turnsOf(*gf.createRed({0, 150}, {20, 250}), &Patroller::moveVertical, 2), ElementsAre(252, 18));
    EXPECT_THAT(turnsOf(*gf.createGreen({100, 0}, {100, 400}), &Patroller::move, 2), ElementsAre(401, 99));

    // In steps of 2 from 56.8 the patroller passes the far bound, 511.2, at 512.8. On the way back
    // it comes to 56.8 again but for rounding, which must not count as beyond the bound, so the
    // turn is due at 54.8.
    const double inexact = 0.1 * 568;
    EXPECT_THAT(turnsOf(*gf.createRed({inexact, 0}, {inexact, 0.9 * 568}), &Patroller::moveHorizontal, 2),
                ElementsAre(DoubleNear(512.8, 1e-6), DoubleNear(54.8, 1e-6)));
}

TEST_F(Objects, TheSkullGoesClockwiseAndCutsThreeCorners) {
    const auto skull = gf.createBat({130, 20}, {400, 150});
    // Each entry holds the calls made since the start and the place reached. At 2 units a call,
    // 134 calls lead from 130 to 398; call 135 moves along both axes at once, which cuts the
    // corner. The last entry stands exactly on the fourth corner, which is not cut.
    const std::pair<int, Point> route[] = {
        {134, {398, 20}}, {135, {400, 22}}, {199, {398, 150}}, {334, {130, 146}}, {397, {130, 20}}};
    int calls = 0;
    for (const auto& [after, place] : route) {
        // The exchange gives the count of the entry before, so just the difference is walked: 135
        // - 134 = 1 call for the second entry.
        repeat(after - std::exchange(calls, after), [&] {
            skull->move();
            tick();
        });
        EXPECT_EQ(skull->position(), place) << "after " << after;
    }
}

TEST_F(Objects, SpikesCycleDropAtAStopAndWaitAgainAtANewStart) {
    const auto spikes = gf.createPinchos();
    spikes->place({0, 100});
    const auto heightAfter = [&](Duration time) {
        wait(time);
        return 100 - spikes->y();
    };
    spikes->move();
    // On the timeline the spikes are down at 1 s, at 10.5 on the way up at 1.5 s, fully up at 3 s
    // and at 10.5 on the way down at 3.5 s. At 5.5 s they are at 10.5 again, one cycle of 4 s
    // after the first time.
    EXPECT_EQ(heightAfter(1000ms), 0);
    EXPECT_EQ(heightAfter(500ms), 10.5);
    EXPECT_EQ(heightAfter(1500ms), 14);
    EXPECT_EQ(heightAfter(500ms), 10.5);
    EXPECT_EQ(heightAfter(2000ms), 10.5) << "rising again";

    spikes->cancel();
    // A wait of no time shows that the drop comes with the cancel itself and not a frame later.
    EXPECT_EQ(heightAfter(0ms), 0);
    EXPECT_EQ(heightAfter(2000ms), 0);
    spikes->move();
    EXPECT_EQ(heightAfter(1000ms), 0);
    EXPECT_EQ(heightAfter(1000ms), 14);
}

TEST_F(Objects, AFireballLeapsHangsAtAStopAndStartsAgainFromBelow) {
    const auto fireball = gf.createBall();
    const auto yAfter = [&](Duration time) {
        wait(time);
        return fireball->y();
    };
    fireball->moveBall();
    EXPECT_EQ(yAfter(500ms), 225);
    EXPECT_EQ(yAfter(500ms), 160);
    EXPECT_EQ(yAfter(1000ms), 420);
    // This is 3.5 s after the start: one full leap of 2 s and 1.5 s of the next, so the fireball
    // is on its way down.
    EXPECT_EQ(yAfter(1500ms), 225);

    fireball->cancel();
    EXPECT_EQ(yAfter(3000ms), 225);
    fireball->moveBall();
    // A new start does not go on from where the fireball hung; it is at its lowest point at once.
    EXPECT_EQ(yAfter(0ms), 420);
    EXPECT_EQ(yAfter(1000ms), 160);
}

TEST_F(Objects, ARockIsPutBackAtRestEveryTwoSecondsFromEachStart) {
    const auto rock = gf.createRoca();
    rock->originX = 96;
    rock->originY = 88;
    const auto expectPutBackAfterTwoSeconds = [&] {
        // Two seconds are 60 frames. After 59 the rock must still be falling, and the 60th puts it
        // back and already lets it fall one step.
        tick(59);
        EXPECT_GT(rock->y(), 320);
        tick();
        EXPECT_THAT(rock->position(), IsAt(96, 88 + 9.8 / 30)) << "one step's fall from rest";
    };
    rock->move();
    expectPutBackAfterTwoSeconds();
    expectPutBackAfterTwoSeconds();

    rock->cancel();
    // Longer than the two seconds between returns, so a timer that outlived the cancel would show.
    wait(2500ms);
    EXPECT_GT(rock->y(), 320);
    rock->move();
    expectPutBackAfterTwoSeconds();
}

TEST_F(Objects, VolcanoFireballsAreThrownToAlternateSides) {
    // The table holds functions rather than fireballs, so the second fireball is not made until
    // the first has been dealt with.
    const std::pair<std::function<Handle<scripts::VolcanoFireball>()>, double> cases[] = {
        {[&] {
             return gf.createBallVolcan({240, 220});
         },
         53.8},
        {[&] {
             return gf.createBallMegaVolcan({240, 220}, -8, -3);
         },
         96.9},
    };
    for (const auto& [make, height] : cases) {
        const auto fireball = make();
        fireball->add();
        for (const int side : {+1, -1, +1}) {
            // The throwing point lies 20 above the place given to the kit.
            const Point apex = apexOf(*fireball, {240, 200});
            EXPECT_NEAR(-apex.y, height, 0.1);
            EXPECT_GT(apex.x * side, 20);
        }
        tick();
        fireball->remove();
        wait(5s);
        EXPECT_GT(fireball->y(), 1000) << "no longer put back";
    }
}

TEST_F(Objects, TheJumpButtonsPushTheHeroAndSoundOnlyOnceSwitchedOn) {
    const scripts::GameImages set = loader.loadWorld1();
    auto buttons = gf.buttons({set.btn_left_off, set.btn_right_off, set.btn_left_on, set.btn_right_on}, set.bill,
                              engine.audio.load("jump"));
    set.bill->place({240, 160});

    buttons.touch(buttons.left(), TouchPhase::began);
    tick(14);
    EXPECT_NEAR(set.bill->x(), 240 - 16.5, 0.05);
    EXPECT_NEAR(set.bill->y(), 160 - 31.7, 0.05);
    EXPECT_EQ(set.bill->frame(), 28);
    EXPECT_FALSE(engine.audio.playing(scripts::channel::jump));

    buttons.setAudio(true);
    // The left button has not been let go, so both pushes act and both lit images show; ending the
    // right touch then puts out both.
    buttons.touch(buttons.right(), TouchPhase::began);
    EXPECT_EQ(set.bill->frame(), 15);
    tick(10);
    EXPECT_NEAR(set.bill->x(), 240 - 16.5, 0.05) << "the two pushes cancel";
    EXPECT_TRUE(engine.audio.playing(scripts::channel::jump));
    EXPECT_TRUE(set.btn_left_on->isVisible() && set.btn_right_on->isVisible());

    buttons.touch(buttons.right(), TouchPhase::ended);
    EXPECT_FALSE(set.btn_left_on->isVisible() || set.btn_right_on->isVisible());
}

TEST_F(Objects, ANewGameSetReplacesTheBoundariesThatKeepTheHeroOnTheScreen) {
    // The first hero is taken away by hand, while the first set's boundaries must go when the
    // second set is loaded. Otherwise the count would be above 5.
    loader.loadWorld1().bill.remove();
    const scripts::GameImages set = loader.loadWorld1();
    EXPECT_EQ(engine.physics.bodyCount(), 5U) << "two walls, the ceiling, the deadly strip and the hero";

    // The hero stops 18 short of each boundary. The lower one lies 30 above the bottom at 320,
    // which leaves 272. Each push starts from the corner reached before.
    const std::pair<Point, Point> corners[] = {
        {{-200, -200}, {18, 18}}, {{200, -200}, {462, 18}}, {{200, 200}, {462, 320 - 30 - 18}}};
    set.bill->place({240, 160});
    for (const auto& [force, corner] : corners) {
        repeat(90, [&] {
            set.bill->body()->applyForce(force);
            tick();
        });
        EXPECT_NEAR(set.bill->x(), corner.x, 1.5) << "he keeps bouncing a little";
        EXPECT_NEAR(set.bill->y(), corner.y, 1.5);
    }
}

} // namespace
