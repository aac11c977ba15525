/*
 * Plays level 1 and checks when its hints appear, that play stands still behind them, and when
 * they stay away. They are due 15 frames after the frame of a jump, so the tests put a pause, a
 * death or an exit before that moment and then watch beyond it.
 */
#include "support/player.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class Tutorial : public Player {
protected:
    bool seesHints() const { return sees("enemy"); }
};

TEST_F(Tutorial, AFirstRunLeadsThroughItToLevel2AndTheProgressOutlastsARestart) {
    launch();
    goToWorldMenu();
    chooseLevel(1);
    follow(recordedRoute(1));
    awaitScoreButtons();
    EXPECT_EQ(all("star_on_score").size(), 3U);
    tap("btn_next_score");
    awaitLevel(2);

    launch();
    EXPECT_THAT(printed(), Contains("FIN"));
    goToWorldMenu();
    EXPECT_EQ(all("star_on").size(), 3U);
    // Finishing level 1 has opened level 2, so 2 of the 50 are free.
    EXPECT_EQ(all("block").size(), 48U);
    chooseLevel(2);
}

TEST_F(Tutorial, HintsHoldPlayHalfASecondAfterEachOfTheFirstTwoJumps) {
    start(1, device::smallPhone);
    for (const Side side : {left, right}) {
        tap(side);
        // The tap takes a frame itself; 14 frames later the hints are still away, and the 15th
        // brings them, half a second after the jump.
        tick(14);
        EXPECT_FALSE(seesHints());
        tick();
        EXPECT_THAT(placesOf("jump"), ElementsAre(IsAt(48, 220), IsAt(432, 220)));
        EXPECT_THAT(placesOf("collect"), ElementsAre(IsAt(125, 48.5), IsAt(365, 48.5), IsAt(365, 192.5)));
        EXPECT_THAT(placeOf("exit"), IsAt(240, 117));
        EXPECT_THAT(placeOf("enemy"), IsAt(placeOf("phantom").x, 210));

        const Point hanging = hero();
        tap("pause_game");
        wait(2s);
        EXPECT_EQ(hero(), hanging);
        EXPECT_FALSE(sees("play_game"));
        EXPECT_EQ(heardOn(1), "hilo_game");
    }

    const Point hanging = hero();
    tap(Point{48, 240}); // where the hint covers the button
    EXPECT_LT(hero().y, hanging.y);
    dropHeroInLava();
    awaitLevel(1);
    const double start = hero().x;
    tap(left);
    EXPECT_NEAR(hero().x, start - 1.18, 0.01) << "one push, in the second attempt as in the first";
    // 600 ms is 18 frames, past the 15 after which the first attempt showed its hints.
    wait(600ms);
    EXPECT_FALSE(seesHints());
}

TEST_F(Tutorial, AShowingThatFallsDueWhenPlayIsOverOrPausedIsDropped) {
    const engine::Callback interruptions[] = {[&] { tap("pause_game"); }, [&] { dropHeroInLava(); },
                                              [&] { carryHeroTo("door"); }};
    for (const auto& interrupt : interruptions) {
        start(1);
        tap(right);
        // After the tap and these 8 frames the showing is still pending; the 30 frames watched
        // below run past the time it was due.
        tick(8);
        interrupt();
        for (int frame = 0; frame < 30; ++frame) {
            tick();
            ASSERT_FALSE(seesHints());
        }
    }
}

TEST_F(Tutorial, AJumpDoesNotResumeAPauseAndLeavingTakesThePendingHintsAlong) {
    start(1);
    tap(right);
    tap("pause_game");
    const Point paused = hero();
    press(buttonPlace(left), 2);
    tick(5);
    EXPECT_EQ(hero(), paused);
    EXPECT_FALSE(sees("btn_left_on"));

    tap(middleOf("menu_game") - Point{0, 10});
    await("scripts.loading_menu");
    // Thirty frames, twice the delay of the hints that were pending when the level was left.
    wait(1s);
    EXPECT_FALSE(seesHints());

    await("menu.worldmenu");
    chooseLevel(1);
    waitForEffect();
    tap(left);
    wait(500ms);
    EXPECT_TRUE(seesHints()) << "each start from the menu teaches again";
}

} // namespace
