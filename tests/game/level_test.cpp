/*
 * Plays levels through the real game and checks the rules of play: death and new attempts, stars,
 * the door and what it saves, the score screen, platforms and hazards, the pause overlay and the
 * last level's volcano. A test opens a level, carries the hero to an object or taps a control, and
 * then reads what is shown, heard, printed or saved. Much depends on the exact frame, so many
 * tests count from the entry of the scene, at 30 frames a second. What was printed is handed over
 * once, so a second reading holds just the newer lines.
 */
#include <set>

#include "support/player.h"
#include "windowless/bare_level.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class Level : public Player {
protected:
    // Takes the first stars in drawing order and then the door, so 0 means going straight to the
    // door.
    void finishWith(int stars) {
        for (int star = 0; star < stars; ++star) carryHeroTo("star", star);
        carryHeroTo("door");
    }
};

TEST_F(Level, ADeathStopsPlayAndStartsANewAttempt400MillisecondsLater) {
    start(4);
    carryHeroTo("star");
    dropHeroInLava();
    EXPECT_EQ(heardOn(3), "dead_monster");
    const Point ghost = placeOf("phantom");

    // Neither touch may have an effect while the hero is dead; the checks that follow would show
    // an open pause overlay.
    tap(right);
    tap("pause_game");
    tick(4);
    EXPECT_EQ(find("door").pose.alpha, 0);
    EXPECT_FALSE(sees("play_game"));
    tick(5);
    EXPECT_EQ(placeOf("phantom"), ghost);
    // The new attempt must not have begun yet, while one tick later it has. The pair of checks
    // fixes the very frame.
    EXPECT_NE(framesSinceEntry(), 0);

    tick();
    EXPECT_EQ(framesSinceEntry(), 0);
    EXPECT_THAT(hero(), IsAt(456, 212.5 + 9.8 / 30)) << "at his start, one step's fall from rest";
    EXPECT_EQ(placeOf("phantom"), (ghost + Point{2, 0})) << "an enemy carries on from where it was";
    // Unlike the phantom, a fireball starts again from its lowest point, 420 in the level and 440
    // on this screen.
    EXPECT_EQ(placeOf("ball").y, 440);
    EXPECT_EQ(find("star").pose.alpha, 1);

    carryHeroTo("star");
    // The second "1" shows that the count of stars starts anew with the attempt.
    EXPECT_THAT(printed(), ElementsAre("1", "1"));
}

TEST_F(Level, EveryKindOfHazardKills) {
    const std::pair<int, std::string> cases[] = {{2, "phantom"}, {3, "red"},        {10, "verde"}, {12, "calavera"},
                                                 {14, "goron"},  {14, "roca"},      {4, "ball"},   {23, "volcan"},
                                                 {23, "ball"},   {50, "megavolcan"}};
    for (const auto& [level, hazard] : cases) {
        start(level);
        wait(700ms);
        // Nothing may have killed the hero so far, or the sound checked below could come from
        // something else.
        ASSERT_EQ(heardOn(3), "") << hazard;
        carryHeroTo(hazard);
        EXPECT_EQ(heardOn(3), "dead_monster") << hazard;
    }
}

TEST_F(Level, AFingerThatIsDownDuringADeathDoesNoHarm) {
    start(2);
    press(buttonPlace(left));
    dropHeroInLava();
    awaitLevel(2);
    // This lift ends a touch that began in the attempt before, so it must neither light a button
    // nor push the hero.
    lift(buttonPlace(left));
    tick();
    EXPECT_FALSE(sees("btn_left_on"));
    EXPECT_NEAR(hero().x, 456, 1e-3);
}

TEST_F(Level, AStarCountsOnceThoughItIsTouchedAgainWhileItFades) {
    start(2);
    carryHeroTo("star", 2);
    EXPECT_EQ(heardOn(4), "efecto_magico");
    carryHeroTo(Point{400, 180});
    // Back to the same star before it has faded out. Had this counted, the star after it would
    // print "3" instead of "2".
    carryHeroTo("star", 2);
    tick(4);
    EXPECT_EQ(find("star", 2).pose.alpha, 0);
    carryHeroTo("star", 1);
    EXPECT_THAT(printed(), ElementsAre("1", "2"));
}

TEST_F(Level, TheDoorDrawsTheHeroInSavesAndLeadsToTheScore) {
    start(4);
    carryHeroTo("star");
    // Beside the middle of the door rather than on it, so that the hero can be seen to be drawn
    // in.
    carryHeroTo(middleOf("door") + Point{30, 0});
    tap("pause_game");
    tap(right);
    tick(12);
    EXPECT_FALSE(sees("play_game"));
    // Touching the door saves nothing yet; the result is written on the next tick, when the hero
    // has arrived.
    EXPECT_FALSE(documents.isUnlocked(5));

    tick();
    EXPECT_EQ(hero(), placeOf("door"));
    EXPECT_EQ(find("spriteBill").pose.scale, 0.1);
    EXPECT_EQ(documents.starsOf(4), 1);
    EXPECT_TRUE(documents.isUnlocked(5));

    wait(400ms);
    EXPECT_EQ(scene(), "menu.scoremenu");
    EXPECT_EQ(framesSinceEntry(), 0);
}

TEST_F(Level, AWinIsSavedWholeOrNotAtAll) {
    for (const std::string column : {"stars", "block"}) {
        start(2);
        // Makes one of the two writes of a win fail, the stars in one round and the unlocking in
        // the other. In SQLite, ABORT takes back just the failing statement, so a write made
        // before it would stay unless the game undoes both together.
        documents.edit("CREATE TRIGGER fault BEFORE UPDATE OF " + column +
                       " ON levels BEGIN SELECT RAISE(ABORT, 'cut short'); END");
        finishWith(3);
        await("menu.scoremenu");
        EXPECT_EQ(documents.starsOf(2), 0) << column;
        EXPECT_FALSE(documents.isUnlocked(3)) << column;

        // Ends the game before the trigger is dropped, so that nothing can save the win late and
        // spoil the next round.
        game.reset(); // killed, with no chance to try again
        documents.edit("DROP TRIGGER fault");
    }
}

TEST_F(Level, OfADeadlyTouchAndTheDoorInOneStepOnlyOneProceeds) {
    start(44); // its goron sits right beside the door
    carryHeroTo(middleOf("goron") - Point{25, 5});
    // Either outcome is allowed, but the rest must agree with it: after a death the same level
    // again and the next one locked, otherwise the score and the next one open.
    const bool died = heardOn(3) == "dead_monster";
    wait(1s);
    EXPECT_EQ(scene(), died ? "levels.level44" : "menu.scoremenu");
    EXPECT_EQ(documents.isUnlocked(45), !died);
}

TEST_F(Level, AWorseResultLeavesTheBetterOne) {
    start(2);
    // Each pair holds the stars collected in this round and the best that must be saved after it:
    // 2, then 1 and 0 leave the 2 in place, and 3 replaces it. The score screen shows the round's
    // own stars.
    for (const auto& [collected, best] : {std::pair{2, 2}, {1, 2}, {0, 2}, {3, 3}}) {
        finishWith(collected);
        awaitScoreButtons();
        EXPECT_EQ(std::ssize(all("star_on_score")), collected);
        EXPECT_EQ(documents.starsOf(2), best);
        tap("btn_reload_score");
        awaitLevel(2);
        // The door shrank the hero to 0.1, which must not carry over into the replay.
        EXPECT_EQ(find("spriteBill").pose.scale, 1);
    }
}

TEST_F(Level, TheScoreShowsItsStarsOneByOneBeforeItsButtonsTakeTouches) {
    start(2);
    finishWith(3);
    await("menu.scoremenu");
    std::vector<int> pops;
    std::vector<double> firstStarScales;
    while (framesSinceEntry() < 134) {
        const bool wasSilent = heardOn(5).empty();
        // The tap is also what moves the loop on, as there is no tick beside it. Had one of these
        // taps been taken, the scene would be changing by the check after the loop.
        tap("btn_next_score");
        // A pop is noted when the channel goes from silent to sounding, so one sound that lasts
        // several frames gives one entry.
        if (wasSilent && heardOn(5) == "pop") pops.push_back(framesSinceEntry());
        if (sees("star_on_score")) firstStarScales.push_back(find("star_on_score").pose.scale);
    }
    // The stars start 30 frames apart, at 15, 45 and 75. The first two pop 12 frames later and the
    // last one 6, which gives 27, 57 and 81.
    EXPECT_THAT(pops, ElementsAre(15 + 12, 45 + 12, 75 + 6));
    EXPECT_GT(firstStarScales.at(1), 1.5);
    EXPECT_NEAR(firstStarScales.at(9), 0.01 + 0.99 * 1.125, 1e-9);
    EXPECT_THAT(placesOf("star_on_score"), ElementsAre(IsAt(171, 100), IsAt(285, 100), IsAt(399, 100)));

    tick();
    EXPECT_FALSE(game->engine().scenes.isChanging());
    tap("btn_next_score");
    EXPECT_TRUE(game->engine().scenes.isChanging());
}

TEST_F(Level, TheScoreFadesOutWholeAndItsButtonsTakeNoSecondTouch) {
    start(2);
    // The order matters: reload leads back to level 2 and next leads to level 3, so a level is
    // there to be finished in the following round. The menu button leads out of the levels and has
    // to be last.
    for (const char* button : {"btn_reload_score", "btn_next_score", "btn_menu_score"}) {
        finishWith(1);
        awaitScoreButtons();
        const Lines whole = picture();
        tap(button);
        EXPECT_EQ(game->engine().touches.listenerCount(), 0U) << button;
        // Any part of the score that vanished before the scene changed would make the picture
        // differ from the one taken before the tap.
        for (; scene() == "menu.scoremenu"; tick()) ASSERT_EQ(picture(), whole) << button;
        EXPECT_FALSE(sees("luz") || sees(button));
        waitForEffect();
    }
}

TEST_F(Level, NextLeavesNothingOfTheLevelBeforeEvenIfTappedTwice) {
    start(10);
    finishWith(0);
    awaitScoreButtons();
    // The place is kept because both taps must hit the same spot, whatever the first one has done
    // to the button.
    const Point next = middleOf("btn_next_score");
    tap(next);
    tap(next);
    awaitLevel(11);
    EXPECT_EQ(picture().front(), "bg_2");
    EXPECT_EQ(game->engine().physics.bodyCount(), 18U) << "4 boundaries, the hero, and level 11's 13";
}

TEST_F(Level, TheScoresMenuButtonLeadsToAWorldMenuWithTheNewResult) {
    start(1);
    finishWith(2);
    awaitScoreButtons();
    tap("btn_menu_score");
    await("menu.worldmenu");
    EXPECT_EQ(all("star_on").size(), 2U);
    EXPECT_TRUE(sees("2"));
}

TEST_F(Level, AGreenPlatformFallsWhenTouchedAndIsBackAtTheNextAttempt) {
    start(13);
    const Point home = placeOf("plataform_verde");
    const Point star = placeOf("star");
    for (int attempt = 0; attempt < 2; ++attempt) {
        carryHeroTo(home - Point{0, 40});
        // Time enough for the platform to give way under the hero. Its message must come once,
        // though he goes on resting on it.
        wait(600ms);
        EXPECT_THAT(printed(), Contains("TOCADO!").Times(1));
        EXPECT_GT(placeOf("plataform_verde").y, home.y + 5);
        EXPECT_EQ(placeOf("star"), star);

        awaitLevel(13); // the hero has fallen with it
        wait(1s);
        // Compared exactly, so a platform that is not put back, or goes on sinking in the new
        // attempt, fails.
        EXPECT_EQ(placeOf("plataform_verde"), home);
    }
}

TEST_F(Level, OneLandingOnAGreenPlatformIsOneTouch) {
    documents.edit("UPDATE levels SET block = 1");
    launch();
    goToWorldMenu();
    chooseLevel(30);
    // Drops what was printed on the way here, so that the one line expected below can come from
    // the landing alone.
    printed();
    tick(10);
    EXPECT_THAT(printed(), ElementsAre("TOCADO!"));
}

TEST_F(Level, SpikesAreSafeToLandOnWhileLoweredAndDeadlyOnceTheyRise) {
    start(24);
    carryHeroTo(placeOf("plataform_amarilla") - Point{0, 50});
    // Counts from the entry, so the frames spent on carrying the hero are included. At frame 30
    // the spikes have had their one second of rest and are about to rise.
    tick(30 - framesSinceEntry());
    // The hero rests 7.5 + 18 above the platform's middle, give or take a little bounce.
    EXPECT_NEAR(hero().y, placeOf("plataform_amarilla").y - 7.5 - 18, 2);
    EXPECT_EQ(heardOn(3), "");
    wait(300ms);
    EXPECT_EQ(heardOn(3), "dead_monster");
}

TEST_F(Level, ARockFallsThroughThePlatformsAndReturnsToItsGoron) {
    start(16);
    tick(59 - framesSinceEntry());
    EXPECT_GT(placeOf("roca").y, 340);
    tick();
    // Frame 60 is two seconds after the entry: the rock is back at its goron and has fallen for
    // one step.
    EXPECT_THAT(placeOf("roca") - placeOf("goron"), IsAt(0, 9.8 / 30));

    tick(20);
    tap("pause_game");
    const Point hanging = placeOf("roca");
    wait(3s);
    EXPECT_EQ(placeOf("roca"), hanging) << "it does not return during a pause";
    tap("play_game");
    // The two seconds start afresh with the resume. If the frames before the pause counted as
    // well, the rock would be back by now.
    tick(59);
    EXPECT_GT(placeOf("roca").y, 340) << "nor sooner than two seconds after it";
}

TEST_F(Level, AVolcanosFireballCarriesOnWithItsFlightAfterADeath) {
    start(23);
    dropHeroInLava();
    const Point inFlight = placeOf("ball");
    awaitLevel(23);
    // The distance between the place at the death and the first frame of the new attempt is a
    // single step, so the fireball stood still in between and kept its speed.
    const Point step = placeOf("ball") - inFlight;
    EXPECT_NEAR(step.x, 1.22, 0.01);
    EXPECT_LT(step.y, 0);
}

using Pause = Player;

TEST_F(Pause, FreezesTheLevelUntilItIsResumed) {
    start(4, device::smallPhone);
    tap("pause_game");
    const auto moving = [&] { return std::vector{hero(), placeOf("phantom"), placeOf("ball"), placeOf("lava")}; };
    const auto frozen = moving();
    tap(left);
    wait(1s);
    EXPECT_EQ(moving(), frozen);
    EXPECT_EQ(heardOn(1), "");
    EXPECT_FALSE(sees("pause_game") || sees("sound_off_game"));
    EXPECT_THAT(placeOf("play_game"), IsAt(456, 16));
    EXPECT_THAT(placeOf("menu_game"), IsAt(456, 66));
    EXPECT_THAT(placeOf("sound_on_game"), IsAt(456, 116));

    tap("play_game");
    EXPECT_EQ(heardOn(1), "hilo_game");
    EXPECT_EQ(placeOf("ball").y, 440) << "a fireball starts anew";
    // Index 1 is the phantom in the list of moving things; it goes on from its frozen place by one
    // step.
    EXPECT_EQ(placeOf("phantom").x, frozen[1].x + 2);
    tap("sound_on_game"); // sliding back, the controls take no touch
    tap("menu_game");
    wait(300ms);
    EXPECT_EQ(scene(), "levels.level4");
    EXPECT_EQ(documents.soundSetting(), 1);
    // The overlay's controls must be gone after their slide, and the two taps on them must have
    // changed neither the scene nor the setting.
    EXPECT_FALSE(sees("play_game") || sees("menu_game") || sees("sound_on_game"));
    EXPECT_TRUE(sees("pause_game"));
}

TEST_F(Pause, ItsSoundSwitchIsSavedAndHoldsFromTheResumeOn) {
    start(2);
    // The sound is on to begin with, so the first round switches it off and the second on again.
    for (const bool on : {false, true}) {
        tap("pause_game");
        wait(300ms);
        tap(on ? "sound_off_game" : "sound_on_game");
        EXPECT_TRUE(sees(on ? "sound_on_game" : "sound_off_game"));
        EXPECT_EQ(documents.soundSetting(), on);
        // The setting is saved at once, but the music stays silent until the level is resumed.
        EXPECT_EQ(heardOn(1), "");

        tap("play_game");
        tap(left);
        EXPECT_EQ(heardOn(1), on ? "hilo_game" : "");
        EXPECT_EQ(heardOn(2), on ? "jump" : "");
    }
}

TEST_F(Pause, LeavesNothingBehindWhenItIsReopenedAndLeftWhileItStillSlides) {
    start(2);
    const Point pause = middleOf("pause_game") + Point{0, 5}; // in the gap below the play control
    tap(pause);
    wait(300ms);
    const Point play = middleOf("play_game");
    press(play, 2);
    lift(play, 2);
    tap(pause);
    // One belongs to the overlay that is still sliding away and one to the overlay just opened.
    EXPECT_EQ(all("menu_game").size(), 2U);
    tick();
    tap(play - Point{0, 12}); // the strip of the menu control that has just come out

    await("scripts.loading_menu");
    // The full list is compared, so a control of either overlay left on the screen would show up
    // as an extra entry.
    EXPECT_THAT(picture(), ElementsAre("background_loading", "Loading...", "dot", "Zandrove Kelmorin"));
}

class Finale : public Player {
protected:
    /// Keeps the hero out of harm's way for that time, and counts the fireballs that are thrown meanwhile.
    std::size_t thrownWithin(engine::Duration time) {
        std::set<std::size_t> thrown;
        // Carrying the hero is what lets the time pass here, one frame a round.
        for (engine::Duration passed{}; passed < time; passed += engine::Frames{1}) {
            carryHeroTo(Point{550, 40});
            const std::vector<Point> places = placesOf("ball");
            for (std::size_t i = 0; i < places.size(); ++i) {
                // Fireballs are told apart by their place in drawing order. One counts as thrown
                // once it is above 222, the throwing point on this screen, and the set keeps it
                // from being counted again in later frames.
                if (places[i].y < 320 - 118 + 20) thrown.insert(i);
            }
        }
        return thrown.size();
    }
};

TEST_F(Finale, LetsOutOneFireballASecondAtTheFirstStart) {
    start(50);
    for (std::size_t i = 1; i < 10; ++i) {
        // Fireball number i is due 30 * i frames after the entry. Number 1 must still wait out of
        // sight at frame 29 and be at the throwing point at frame 30.
        thrownWithin(engine::Frames{30 * static_cast<int>(i) - 1 - framesSinceEntry()});
        EXPECT_GT(placeOf("ball", i).y, 340) << i;
        thrownWithin(engine::Frames{1});
        EXPECT_THAT(placeOf("ball", i), IsAt(285, 222)) << i;
    }
}

TEST_F(Finale, AStopEndsTheReleaseAndTheNextStartLetsOutAllTen) {
    const engine::Callback interruptions[] = {
        [&] {
            dropHeroInLava();
            awaitLevel(50);
        },
        [&] {
            tap("pause_game");
            const auto paused = placesOf("ball");
            wait(3s);
            EXPECT_EQ(placesOf("ball"), paused);
            tap("play_game");
        },
    };
    for (const auto& interrupt : interruptions) {
        start(50);
        EXPECT_EQ(thrownWithin(2s), 3U);
        interrupt();
        // Within three seconds the release of one a second would let out just a few, so ten shows
        // that they no longer wait for their turns.
        EXPECT_EQ(thrownWithin(3s), 10U);
    }
}

TEST_F(Finale, LeavingDuringTheReleaseLeavesNothingRunning) {
    start(50);
    leaveByPauseMenu();
    EXPECT_EQ(game->engine().timers.count(), 0U);
    EXPECT_EQ(game->engine().frameListeners.size(), 1U) << "the world menu's own";
}

TEST_F(Finale, TheDoorEndsTheReleaseAtItsTouchAndNothingFollowsTheLastLevel) {
    start(50);
    // The third fireball is due at frame 60. The door is touched shortly before that, and the wait
    // then runs past it, so the fireball would be in the air if the release had gone on.
    thrownWithin(engine::Frames{55 - framesSinceEntry()});
    carryHeroTo("door");
    wait(400ms);
    EXPECT_GT(placeOf("ball", 2).y, 340);

    awaitScoreButtons();
    EXPECT_THAT(placesOf("COMING SOON!!..."), ElementsAre(IsAt(285, 244)));
    EXPECT_FALSE(sees("btn_next_score"));
    EXPECT_EQ(documents.ask("count(*) FROM levels WHERE block = 1"), 2);

    tap("btn_reload_score");
    awaitLevel(50);
    // The release was cut short, so the replay lets out all ten as after any other stop.
    EXPECT_EQ(thrownWithin(3s), 10U);
}

TEST_F(Finale, NoThrowReachesAHeroWhoRestsAtHisStart) {
    for (const engine::Size content : {engine::Size{480, 360}, {568, 320}, {480, 320}, {570, 320}, {512, 320}}) {
        std::set<std::pair<int, int>> forces;
        // Tries seeds from 0 upwards until every pair of the 4 lifts and 3 drifts has been drawn,
        // so no combination is left out.
        for (std::uint64_t seed = 0; forces.size() < 4 * 3; ++seed) {
            engine::Random draws;
            draws.seed(seed);
            for (int fireball = 0; fireball < 10; ++fireball) {
                // The draws copy the game's own order, lift first, which the last test confirms.
                // Otherwise the set would record pairs that were not thrown.
                const int lift = draws.between(-8, -5);
                forces.emplace(lift, draws.between(-3, -1));
            }

            tools::BareLevel level(50, content, seed);
            engine::Schedule watcher(level.engine());
            Lines touched;
            watcher.onCollision(level.hero(), [&](const engine::Node& other) { touched.push_back(other.name); });
            for (engine::Frames time{}; time < 20s; ++time) level.engine().runFrame();
            EXPECT_THAT(touched, testing::Each("")) << content.width << " x " << content.height << ", seed " << seed;
        }
    }
}

TEST_F(Finale, EachFireballsForcesAreDrawnFromTheSeedLiftFirst) {
    // The divisor before the last works out at 0.0328, so one newton gives about 1.015 units a
    // frame.
    constexpr double speedANewton = 1 / (0.012 * std::numbers::pi * 28 * 28 / 900) / 30; // units a frame
    start(50);
    thrownWithin(1s);
    engine::Random expected;
    expected.seed(tools::routeSeed);
    for (std::size_t i = 0; i < 10; ++i) {
        const int lift = expected.between(-8, -5);
        const int drift = expected.between(-3, -1);
        // The two draws are made before the skip, since leaving them out would shift the numbers
        // of every later fireball.
        if (i < 2) continue; // in the air already
        thrownWithin(engine::Frames{30 * static_cast<int>(i) + 1 - framesSinceEntry()});
        // A lift of -8 and a drift of -2, for example, lead in one frame to 285 + 2.03 and 222 -
        // 8.12 + 0.33, that is about 287.03 and 214.21.
        EXPECT_THAT(placeOf("ball", i), IsAt(285 - drift * speedANewton, 222 + lift * speedANewton + 9.8 / 30)) << i;
    }
}

} // namespace
