/*
 * Compares the levels as they appear on their first frame with tables of places and drawing
 * orders, and the image files with one another. A test opens the levels in question on a chosen
 * device, stops at the frame of entry, and reads the places or the picture from what is shown.
 * Because that frame already includes one step of movement, expected places either allow for the
 * step or have it taken off. Two more tests look at how the screen's width changes a patrol and at
 * single drawn pixels, and the last one needs no game at all.
 */
#include "support/player.h"

using engine::Point;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class Layout : public Player {
protected:
    /// Stops at the frame in which the level is entered, when what moves has taken one step.
    void enter(int level, const game::Device& device) {
        // Opens every level before the launch, so that any of them can be chosen from the menu.
        documents.edit("UPDATE levels SET block = 1");
        launch(device);
        goToWorldMenu();
        chooseLevel(level);
    }

    /// The level's own objects, lowest first.
    Lines ownObjects() const {
        const Lines names = picture();
        // Skips the background, which comes first, and stops short of the door, which is drawn
        // straight after the level's own objects.
        return {names.begin() + 1, std::ranges::find(names, "door")};
    }
};

MATCHER(IsShiftedFrom, "") {
    const auto [onScreen, inView] = arg;
    // On the small phone the level's view begins 20 below the top of the screen: a door at 57 in
    // the table is expected at 77.
    return testing::Value(onScreen, IsAt(inView.x, inView.y + 20));
}

TEST_F(Layout, DoorHeroAndStarsStandAtTheirPlaces) {
    struct Case {
        int level;
        Point door;
        Point hero;
        std::vector<Point> stars;
    };
    // In the level's view, on a screen of 480 x 320.
    const Case cases[] = {
        {1, {240, 57}, {240, 192.5}, {{120, 88.5}, {360, 88.5}, {360, 232.5}}},
        {2, {96, 57}, {384, 192.5}, {{96, 188.5}, {192, 88.5}, {384, 88.5}}},
        {5, {96, 57}, {408, 192.5}, {{336, 88.5}, {192, 232.5}, {408, 96}}},
        {6, {240, 57}, {240, 192.5}, {{96, 232.5}, {384, 232.5}, {96, 96}}},
        {7, {96, 57}, {240, 192.5}, {{96, 232.5}, {384, 232.5}, {384, 88.5}}},
        {8, {240, 57}, {240, 192.5}, {{96, 88.5}, {432, 88.5}, {432, 184.5}}},
        {9, {240, 121}, {240, 192.5}, {{96, 88.5}, {432, 232.5}, {432, 96}}},
        {10, {240, 57}, {240, 192.5}, {{48, 232.5}, {432, 232.5}, {240, 160}}},
        {11, {48, 201}, {384, 192.5}, {{144, 232.5}, {240, 88.5}, {384, 96}}},
        {12, {240, 57}, {240, 192.5}, {{96, 232.5}, {384, 232.5}, {240, 160}}},
        {13, {240, 201}, {288, 48.5}, {{96, 232.5}, {384, 232.5}, {240, 88.5}}},
        {14, {96, 201}, {384, 192.5}, {{216, 88.5}, {216, 232.5}, {384, 96}}},
        {15, {240, 73}, {240, 192.5}, {{96, 160}, {384, 160}, {288, 64}}},
        {16, {384, 57}, {312, 192.5}, {{96, 232.5}, {240, 88.5}, {168, 88.5}}},
        {17, {240, 57}, {240, 192.5}, {{96, 88.5}, {384, 88.5}, {384, 232.5}}},
        {18, {96, 201}, {240, 192.5}, {{96, 88.5}, {384, 88.5}, {384, 232.5}}},
        {19, {48, 201}, {432, 192.5}, {{336, 88.5}, {96, 232.5}, {288, 232.5}}},
        {20, {312, 57}, {192, 192.5}, {{96, 88.5}, {432, 232.5}, {96, 160}}},
        {31, {384, 57}, {240, 192.5}, {{96, 88.5}, {48, 216.5}, {432, 215}}},
        {35, {384, 201}, {96, 32}, {{384, 72.5}, {240, 152.5}, {96, 232.5}}},
    };
    // The hero has fallen for one frame by the time he is seen, so this is taken off before the
    // comparison. In level 1 he is seen at 192.5 + 20 + 0.327.
    const Point firstStep{0, 9.8 / 30};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.level);
        enter(expected.level, device::smallPhone);
        EXPECT_THAT(std::tuple(placeOf("door"), expected.door), IsShiftedFrom());
        EXPECT_THAT(std::tuple(hero() - firstStep, expected.hero), IsShiftedFrom());
        // Stars are compared one by one in drawing order, so a row lists them in that order and a
        // missing or extra star fails too.
        EXPECT_THAT(placesOf("star"), testing::Pointwise(IsShiftedFrom(), expected.stars));
    }
}

TEST_F(Layout, OwnObjectsStandAtTheirPlaces) {
    // These places are as seen on the frame of entry, so for what moves they include its first
    // step. The empty list says that level 39 shows no such object on this screen.
    const std::tuple<int, std::string, std::vector<Point>> cases[] = {
        {6, "red", {{62, 150}, {192, 152}}},
        {10, "ball", {{144, 420}, {336, 420}}},
        {10, "verde", {{101, 40}}},
        {13, "plataform_verde", {{96, 240}, {384, 240}, {240, 96}}},
        {14, "goron", {{264, 88.5}}},
        {15, "pinchos", {{192, 112}, {288, 112}}},
        {17, "calavera", {{152, 20}}},
        {19, "phantom", {{360, 262}}},
        {39, "pinchos", {}},
        {45, "volcan", {{240, 81}}},
        {50, "megavolcan", {{240, 280}}},
    };
    for (const auto& [level, image, places] : cases) {
        enter(level, device::smallPhone);
        EXPECT_THAT(placesOf(image), testing::Pointwise(IsShiftedFrom(), places)) << level << ' ' << image;
    }
}

TEST_F(Layout, ObjectsAreDrawnInTheirOrder) {
    enter(3, device::wide);
    // The whole picture is spelled out once; the table below then covers just what differs from
    // level to level, the part between the background and the door.
    EXPECT_THAT(picture(), ElementsAre("bg_1", "red", "door", "star", "star", "star", "plataforma", "plataforma",
                                       "plataforma", "plataforma", "spriteBill", "lava", "lava", "btn_left_off",
                                       "btn_left_off", "pause_game", "Zandrove Kelmorin"));
    const std::pair<int, Lines> cases[] = {
        {1, {"lava", "lava", "phantom"}},
        {19, {"goron", "roca", "phantom", "verde"}},
        {26, {"calavera", "volcan", "volcan", "ball", "ball"}},
        {43, {"ball", "red", "red", "pinchos", "plataform_amarilla", "pinchos", "plataform_amarilla"}},
        {49, {"ball", "red", "phantom", "phantom", "roca", "goron"}},
    };
    for (const auto& [level, order] : cases) {
        enter(level, device::wide);
        EXPECT_THAT(ownObjects(), ElementsAreArray(order)) << level;
    }
}

TEST_F(Layout, Level48sRedMonsterTremblesOnANarrowScreenAndPatrolsOnAWideOne) {
    for (const auto& [device, turnsAt] : {std::pair{device::tablet, 342}, {device::wide, 416}}) {
        enter(48, device);
        double farthest = 0;
        // Measures before each tick, so the frame of entry counts too. Sixty frames are two
        // seconds of patrol.
        for (int frame = 0; frame < 60; ++frame, tick()) farthest = std::max(farthest, placeOf("red").x);
        EXPECT_EQ(farthest, turnsAt);
    }
}

TEST_F(Layout, NothingIsLeftBareAboveATabletsLevelOrBesideTheLava) {
    enter(2, device::tablet);
    // The entry effect has to be over first, since it could change the colour of the pixel.
    waitForEffect();
    game->screen().draw(game->engine().stage);
    EXPECT_NE(game->screen().pixelAt(700, 2), engine::black);

    enter(2, device::wide);
    // One step of 4 was taken on entry and 142 more follow, which puts the first lava tile at
    // -572, just before it jumps to the right. At that moment the second tile has moved farthest
    // left, so this is when a gap at the right edge would be widest.
    tick(142);
    ASSERT_EQ(placeOf("lava").x, -572);
    game->screen().draw(game->engine().stage);
    EXPECT_GT(game->screen().pixelAt(1277, 715).red, 200);
}

TEST(Assets, EveryImageIsBuiltInThreeDensities) {
    // A PNG file gives its width and height as two big-endian words from its 16th byte on.
    const auto sizeOf = [](const std::filesystem::path& file) {
        const std::string bytes = bytesOf(file);
        const auto word = [&](int at) {
            // Reads just the lower two of the four bytes, which is enough up to 65535: 5 and 0
            // give 5 * 256 + 0 = 1280. Without the cast a byte above 127 could count as negative,
            // as char may be signed.
            return std::uint8_t(bytes.at(at + 2)) * 256.0 + std::uint8_t(bytes.at(at + 3));
        };
        return engine::Size{word(16), word(20)};
    };
    int images = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(platform::resourceDirectory())) {
        const std::string path = entry.path();
        if (!path.ends_with("@4x.png")) continue;
        ++images;
        const std::string stem = path.substr(0, path.rfind('@'));
        const auto [width, height] = sizeOf(path);
        // The halves are not rounded, so an odd width or height at the largest density fails here.
        // At the smallest density a height is rounded up: 250 becomes 125 and then 63.
        EXPECT_EQ(sizeOf(stem + "@2x.png"), (engine::Size{width / 2, height / 2})) << stem;
        EXPECT_EQ(sizeOf(stem + ".png"), (engine::Size{width / 4, std::ceil(height / 4)})) << stem;
    }
    // Without the count, a directory with no images in it would pass.
    EXPECT_EQ(images, 59);
}

} // namespace
