/*
 * Drives the menus of the running game with touches and waits, and checks what is on the screen,
 * on the audio channels, in the save file and in the printed lines. Time is counted in frames, 30
 * to the second, so that a wait ends on an exact frame. Edits to the save file come before the
 * launch. Reading the printed lines empties them, so each look covers just what came since the
 * last one.
 */
#include "support/player.h"

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

using Menus = Player;

TEST_F(Menus, StartUpLoadsInTimedStepsWhileTheLavaRises) {
    launch();
    const auto lavaAfter = [&](engine::Duration time) {
        wait(time);
        return placeOf("chunk").y;
    };
    // 466 ms is 13.98 frames and rounds up to 14; the extra millisecond costs one more whole
    // frame, the 15th, in which the lava goes from 320 to 144.
    EXPECT_EQ(lavaAfter(466ms), 320);
    EXPECT_EQ(lavaAfter(1ms), 144);
    EXPECT_THAT(printed(), ElementsAre("LOAD IMAGES"));
    EXPECT_EQ(lavaAfter(500ms), 112);
    EXPECT_THAT(printed(), ElementsAre(documents.saveFile(), _, _, "LOAD DATABASE"));
    EXPECT_EQ(lavaAfter(500ms), 80);
    EXPECT_EQ(lavaAfter(500ms), 0);
    EXPECT_THAT(printed(), ElementsAre("LOAD SOUNDS"));
    wait(2000ms);
    EXPECT_THAT(printed(), ElementsAre("LOAD COMPLETE"));

    wait(500ms);
    EXPECT_EQ(find("chunk").pose.alpha, 0);
    EXPECT_EQ(find("mask").pose.alpha, 1);
    await("menu.mainmenu");
    // The waits above use 14 + 1 + 15 + 15 + 15 + 60 + 15 = 135 frames, so the title has to follow
    // 23 frames later.
    EXPECT_EQ(game->engine().clock.frame(), 150 + 8);
}

TEST_F(Menus, TheTitleBuildsItselfUpAndTakesNoTouchBeforeItsControlsAppear) {
    launch(device::smallPhone);
    await("menu.mainmenu");
    EXPECT_EQ(heardOn(1), "hilo");
    printed();

    wait(1500ms);
    EXPECT_THAT(placeOf("mountain_front"), IsAt(240, 320));
    // Half of the three-second intro has passed, and both places are still outside the 480 units
    // of the screen: the averages give x = 621 and x = -174.
    EXPECT_THAT(placeOf("zandrove"), IsAt((480 + 592 + 170) / 2.0, 80));
    EXPECT_THAT(placeOf("kelmorin"), IsAt((-588 + 240) / 2.0, 130));
    tap("play");
    tap("sound_on");
    EXPECT_EQ(scene(), "menu.mainmenu");
    EXPECT_THAT(printed(), IsEmpty());

    wait(1500ms);
    EXPECT_THAT(picture(), ElementsAre("background", "luz", "mountain_back", "mountain_front", "nube", "nube", "nube",
                                       "zandrove", "kelmorin", "check", "play", "sound_on", "lava", "lava"));
    EXPECT_THAT(placeOf("check"), IsAt(407, 130));
    EXPECT_EQ(placeOf("lava").y, 320);
}

TEST_F(Menus, TheSoundSettingHoldsAcrossScenesAndRuns) {
    launch();
    goToTitle();
    printed();
    tap("sound_on");
    EXPECT_THAT(printed(), ElementsAre("1", "0"));
    EXPECT_TRUE(sees("sound_off") && !sees("sound_on"));
    EXPECT_EQ(heardOn(1), "");
    tap("play");
    waitForEffect();
    EXPECT_EQ(heardOn(1), "") << "in the world menu";

    start(2);
    tap(left);
    carryHeroTo("star");
    dropHeroInLava();
    for (int channel = 1; channel <= 5; ++channel) EXPECT_EQ(heardOn(channel), "") << channel;
    awaitLevel(2);
    carryHeroTo("star");
    carryHeroTo("door");
    await("menu.scoremenu");
    for (; framesSinceEntry() < 60; tick()) ASSERT_EQ(heardOn(5), "");
    EXPECT_TRUE(sees("star_on_score"));

    launch();
    goToTitle();
    // The first run left 0 in the save file, so three toggles give 1, 0, 1. A fixed point is
    // tapped because the picture there changes between "sound_on" and "sound_off".
    for (const int setting : {1, 0, 1}) {
        tap(Point{285, 245});
        EXPECT_EQ(documents.soundSetting(), setting);
    }
    wait(40s);
    EXPECT_EQ(heardOn(1), "hilo");
    wait(20s);
    EXPECT_EQ(heardOn(1), "") << "switched on by hand, the music plays once";
}

TEST_F(Menus, LevelButtonsShowTheSavedProgressAndLockedOnesDoNothing) {
    documents.edit("UPDATE levels SET stars = 2, block = 1 WHERE id = 7");
    launch(device::smallPhone);
    goToWorldMenu();
    EXPECT_THAT(placesOf("7"), ElementsAre(IsAt(165, 190)));
    EXPECT_THAT(placesOf("star_on"), ElementsAre(IsAt(142, 215.6), IsAt(165, 215.6)));
    // Levels 1 and 7 are open, with three stars each: 6 less the 2 earned leaves 4. The other 48
    // of the 50 levels are blocked, and the count includes the pages beside the screen.
    EXPECT_EQ(all("star_off").size(), 4U);
    EXPECT_EQ(all("block").size(), 48U);
    EXPECT_THAT(levelButtonPlace(13), IsAt(810, 115));
    EXPECT_THAT(placesOf("Zandrove Kelmorin"), ElementsAre(IsAt(100, 10)));

    tap(levelButtonPlace(2));
    wait(1s);
    EXPECT_EQ(scene(), "menu.worldmenu");
}

TEST_F(Menus, PagesSlideOneAtATimeAndTheEndPagesHaveOneArrow) {
    launch();
    goToWorldMenu();
    const Point next{541.5, 128};
    const Point previous{28.5, 128};
    const Point firstButton = levelButtonPlace(1);
    EXPECT_THAT(placesOf("left"), ElementsAre(next));

    // The second tap falls into the slide and is lost: level 11, not 21, ends up where level 1
    // was. The tap on level 1 comes during the slide too.
    tap(next);
    tap(next);
    tap(levelButtonPlace(1));
    wait(1s);
    EXPECT_EQ(scene(), "menu.worldmenu");
    EXPECT_EQ(levelButtonPlace(11), firstButton);
    EXPECT_THAT(placesOf("left"), ElementsAre(next, previous));

    // Three of the five taps lead from the second page to the fifth; the other two find no arrow
    // there and change nothing.
    for (int i = 0; i < 5; ++i) {
        tap(next);
        wait(500ms);
    }
    EXPECT_EQ(levelButtonPlace(41), firstButton);
    EXPECT_THAT(placesOf("left"), ElementsAre(previous));

    tap(previous);
    tap("back"); // during the slide
    wait(500ms);
    EXPECT_EQ(scene(), "menu.mainmenu");
    const double cloud = placeOf("nube").x;
    tap("sound_on");
    // The tap takes one frame, in which a cloud drifts 0.8 units; a second listener would make it
    // 1.6, and would also switch the sound straight back.
    EXPECT_NEAR(placeOf("nube").x, cloud - 0.8, 1e-6) << "nothing listens twice at the second visit";
    EXPECT_TRUE(sees("sound_off"));
    tap("play");
    waitForEffect();
    EXPECT_EQ(levelButtonPlace(31), firstButton);
    EXPECT_THAT(placesOf("left"), ElementsAre(next, previous));
}

TEST_F(Menus, AFingerHeldOnPlayDoesNotStartTheLevelThatComesToLieBeneathIt) {
    documents.edit("UPDATE levels SET block = 1");
    launch();
    goToTitle();
    const Point play = middleOf("play");
    press(play);
    wait(1s);
    // Without this match the finger would not lie over a level button, and the test would pass
    // without proving anything.
    ASSERT_EQ(levelButtonPlace(8), play);
    lift(play);
    wait(1s);
    EXPECT_EQ(scene(), "menu.worldmenu");
}

TEST_F(Menus, ALevelCanBeStartedDuringTheIntroAndADoubleTapStartsItOnce) {
    launch();
    await("menu.mainmenu");
    wait(2100ms);
    tap("play");
    waitForEffect();
    printed();
    const Point button = levelButtonPlace(1);
    // Press and lift only queue their touches, so the tap of finger 2 arrives in the same frame as
    // the next one, and the last tap one frame later.
    press(button, 2);
    lift(button, 2);
    tap(button);
    tap(button);

    await("scripts.loading_game");
    EXPECT_THAT(picture(), ElementsAre("background_loading", "dot", "Loading...", "Zandrove Kelmorin"));
    EXPECT_EQ(heardOn(1), "");
    const auto entered = game->engine().clock.frame();
    awaitLevel(1);
    EXPECT_EQ(game->engine().clock.frame() - entered, 90 + 15 + 8);
    EXPECT_THAT(printed(), ElementsAre("LOAD COMPLETE"));
}

TEST_F(Menus, AfterALevelTheMusicPlaysOnceAndTheTitleHasItsIntroAgain) {
    start(2);
    leaveByPauseMenu();
    EXPECT_THAT(printed(), ElementsAre("LOAD IMAGES", "LOAD DATABASE", "LOAD SOUNDS", "LOAD COMPLETE", "AUDIO PLAY"));
    EXPECT_EQ(all("Zandrove Kelmorin").size(), 1U);
    EXPECT_THAT(picture(), Not(Contains("nube")));

    waitForEffect();
    tap("back");
    EXPECT_EQ(find("play").pose.alpha, 0);
    EXPECT_EQ(heardOn(1), "hilo");
    wait(60s);
    EXPECT_EQ(heardOn(1), "");
}

} // namespace
