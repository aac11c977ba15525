/*
 * Plays the whole game in one run: it replays a recorded route of taps for each level, checks the
 * stars saved and moves on through the score screen's button to the next level. The totals are
 * compared on the screen and in the save file.
 */
#include "support/player.h"

namespace {

using Campaign = Player;

TEST_F(Campaign, AllFiftyLevelsAreWonWithThreeStarsByTouchesAlone) {
    launch();
    goToWorldMenu();
    chooseLevel(1);

    for (int level = 1; level <= 50; ++level) {
        SCOPED_TRACE(level);
        const tools::Route route = recordedRoute(level);
        for (std::size_t i = 1; i < route.taps.size(); ++i) {
            ASSERT_GE(route.taps[i].frame - route.taps[i - 1].frame, 5) << "six taps a second at the most";
        }
        // Ten levels share a background: level 10 gives 19 / 10 = 1 and level 11 gives 20 / 10 =
        // 2.
        EXPECT_EQ(picture().front(), "bg_" + std::to_string((level + 9) / 10));

        follow(route);
        awaitScoreButtons();
        // Ends the test at the first level that falls short, instead of going on to the later
        // ones.
        ASSERT_EQ(documents.starsOf(level), 3);
        if (level < 50) {
            tap("btn_next_score");
            awaitLevel(level + 1);
        }
    }

    EXPECT_TRUE(sees("COMING SOON!!..."));
    tap("btn_menu_score");
    await("menu.worldmenu");
    EXPECT_EQ(all("star_on").size(), 150U);
    EXPECT_EQ(documents.ask("sum(stars) FROM levels"), 150);
}

} // namespace
