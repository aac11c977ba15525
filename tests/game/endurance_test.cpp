/*
 * Drives the whole game for long stretches and checks that it stays playable and tidy. In the
 * random run, seeded dice press and lift fingers for a burst of frames, and each change of scene
 * has the save file compared with the previous reading. After a burst the test must find its way
 * to the world menu, where it starts another level. The trips instead go back and forth between
 * menu and levels along a fixed pattern, and the counts of what the engine holds must end as they
 * were after one trip.
 */
#include <map>
#include <set>

#include "support/player.h"

namespace {

/// Four fingers that come down and lift at random, mostly on things that are shown.
class RandomPlay : public Player {
protected:
    bool oneIn(int count) { return dice.between(1, count) == 1; }

    // One time in five, or when nothing is shown, the point comes from a range that starts below
    // zero, so touches on bare ground and off the edge occur too. Otherwise it is the centre of a
    // random shown object, carried outwards through that object's pose.
    Point somewhere() {
        const std::vector<tools::Shown> shown = game->shown();
        if (shown.empty() || oneIn(5)) return Point{dice.between(-20, 590) * 1.0, dice.between(-20, 380) * 1.0};
        const tools::Shown& target = shown[dice.between(0, static_cast<int>(shown.size()) - 1)];
        return target.pose.toOuter(target.object->bounds().centre());
    }

    // The loop goes on with an even chance, so a frame gets one press or lift on average and often
    // none. Fingers stay down across frames until a later draw picks them again.
    void stormOneFrame() {
        while (oneIn(2)) {
            const engine::FingerId finger = dice.between(2, 5);
            // Taking the finger out of the map tells in one step whether it was down and where it
            // was.
            if (const auto down = fingers.extract(finger)) {
                lift(oneIn(4) ? somewhere() : down.mapped(), finger);
            } else {
                press(fingers[finger] = somewhere(), finger);
            }
        }
        tick();
    }

    /// Random touches hardly ever find a door, so some levels are played properly first.
    void visit(const std::string& name) {
        // A level is noted by its background, the lowest thing in the picture, so the final check
        // can ask for worlds instead of single levels.
        visited.insert(name.starts_with("levels.") ? picture().front() : name);
        // The prefix "levels.level" has 12 characters, so "levels.level44" gives 44.
        if (name.starts_with("levels.") && oneIn(2)) follow(recordedRoute(std::stoi(name.substr(12))));
    }

    /// Does what a player would who has had enough, and gives up after a minute.
    bool findsTheWayToTheWorldMenu() {
        for (int second = 0; second < 60; ++second, wait(1s)) {
            if (scene() == "menu.worldmenu" && !game->engine().scenes.isChanging()) return true;
            if (sees("enemy")) tap(left);
            for (const char* exit : {"menu_game", "btn_menu_score", "play", "pause_game"}) {
                if (!sees(exit)) continue;
                // One tap a second: it may already be changing the scene, so the other exits wait
                // for the next look.
                tap(exit);
                break;
            }
        }
        return false;
    }

    void expectNoProgressLost() {
        if (!exists(documents.saveFile())) return;
        scripts::sql::Connection(documents.saveFile()).forEachRow("SELECT * FROM levels", [&](const auto& row) {
            // A level met for the first time starts from 0 and 0. The exchange stores the new
            // value and returns the old, so 2 stars followed by 1 would fail.
            auto& [stars, block] = best[row.number("id")];
            EXPECT_GE(row.number("stars"), std::exchange(stars, row.number("stars")));
            EXPECT_GE(row.number("block"), std::exchange(block, row.number("block")));
        });
    }

    engine::Random dice;
    std::map<engine::FingerId, Point> fingers;
    std::set<std::string> visited;
    std::map<int, std::pair<int, int>> best;
};

// For a longer run: STORM_FRAMES=1000000 build-sanitized/game-tests --gtest_filter='RandomPlay.*'
TEST_F(RandomPlay, NeverCrashesTrapsThePlayerOrLosesProgress) {
    const char* wanted = std::getenv("STORM_FRAMES");
    const std::int64_t frames = wanted ? std::stoll(wanted) : 60'000;
    dice.seed(2026);
    // Odd levels get 1 and so are open from the start; the choice at the end of each round picks
    // odd numbers for that reason.
    documents.edit("UPDATE levels SET block = id % 2");
    launch();

    for (int round = 0; game->engine().clock.frame() < frames; ++round) {
        for (int left = dice.between(300, 1500); left > 0; --left) {
            const std::string before = scene();
            stormOneFrame();
            if (scene() == before) continue;
            expectNoProgressLost();
            visit(scene());
        }
        ASSERT_TRUE(findsTheWayToTheWorldMenu()) << "stuck in " << scene() << ", round " << round;

        // The storm seldom turns four pages running, so send it to each world in turn.
        while (levelButtonPlace(1).x < 0) {
            tap(Point{28.5, 128});
            wait(500ms);
        }
        // Round 7, for example, gives 10 * 2 + 1 = 21 plus an even number up to 8: an odd level of
        // the third world.
        chooseLevel(10 * (round % 5) + 2 * dice.between(0, 4) + 1);
        visit(scene());
        printed();
    }
    EXPECT_THAT(visited, testing::IsSupersetOf({"bg_1", "bg_2", "bg_3", "bg_4", "bg_5", "menu.mainmenu",
                                                "menu.worldmenu", "menu.scoremenu", "scripts.loading_menu"}));
    EXPECT_GT(documents.ask("sum(stars) FROM levels"), 0);
}

class Trips : public Player {
protected:
    static std::size_t countObjects(const engine::Node& node) {
        std::size_t count = 1;
        for (const auto& child : node.children()) count += countObjects(*child);
        return count;
    }

    std::map<std::string, std::size_t> census() {
        engine::Engine& engine = game->engine();
        // Drawn before the counting, so that the painter has had the present scene to draw when
        // its textures are counted.
        game->screen().draw(engine.stage);
        return {{"objects", countObjects(engine.stage.root())},
                {"bodies", engine.physics.bodyCount()},
                {"timers", engine.timers.count()},
                {"tweens", engine.tweens.count()},
                {"listeners", engine.frameListeners.size() + engine.exitListeners.size() +
                                  engine.touches.listenerCount() + engine.physics.listenerCount()},
                {"textures", game->screen().painter().textureCount()}};
    }

    /// Through levels of every kind, leaving by the pause overlay and by the door in turn.
    void makeTrip(int number) {
        // Five levels and two ways out have no common factor, so ten trips in a row pair each
        // level with both exits: trip 0 leaves level 22 by the pause menu, trip 5 by the door.
        constexpr std::array levels{22, 1, 50, 35, 26};
        chooseLevel(levels.at(number % levels.size()));
        waitForEffect();
        if (number % 2 == 0) {
            leaveByPauseMenu();
        } else {
            carryHeroTo("door");
            awaitScoreButtons();
            tap("btn_menu_score");
            await("menu.worldmenu");
        }
        waitForEffect();
    }
};

TEST_F(Trips, AHundredBetweenTheMenusAndALevelLeaveNoMoreBehindThanOne) {
    documents.edit("UPDATE levels SET block = 1");
    launch();
    goToWorldMenu();
    makeTrip(0);
    // The first trip is made before the baseline is taken, so whatever is loaded once and kept
    // does not count as a leak.
    const auto afterOne = census();
    for (int trip = 1; trip < 100; ++trip) makeTrip(trip);
    EXPECT_EQ(census(), afterOne);
}

} // namespace
