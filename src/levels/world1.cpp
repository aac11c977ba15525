#include "levels/worlds.h"

namespace levels {

/// The foothills: ghosts, red monsters and the first fireballs.
std::vector<LevelDefinition> world1(double W, double H) {
    // clang-format off
    return {
        // The tutorial: a lone ghost keeps to the left.
        {.levelId = 1,
         .platforms = {{0.5 * W, 0.75 * H}, {0.5 * W, 0.3 * H}, {0.25 * W, 0.3 * H}, {0.75 * W, 0.3 * H},
                       {0.75 * W, 0.75 * H}},
         .stars = {on(3), on(4), on(5)},
         .door = on(2),
         .hero = on(1),
         .objects = {Ghost{.at = {20, 150}, .between = {20, 0.5 * W - 80}}}},

        // One star hangs under the door, just above the ghost's path.
        {.levelId = 2,
         .platforms = {{0.2 * W, 0.3 * H}, {0.4 * W, 0.3 * H}, {0.8 * W, 0.75 * H}},
         .stars = {topAt(0.2 * W, 0.3 * H + 100), on(2), topAt(0.8 * W, 0.3 * H)},
         .door = on(1),
         .hero = on(3),
         .objects = {Ghost{.at = {20, 220}, .between = {20, W - 150}}}},

        // A red monster sweeps up and down through the middle star.
        {.levelId = 3,
         .platforms = {{0.3 * W, 0.75 * H}, {0.8 * W, 0.75 * H}, {0.2 * W, 0.45 * H}, {0.8 * W, 0.3 * H}},
         .stars = {on(1), on(4), at(0.5 * W, 0.5 * H)},
         .door = on(3),
         .hero = on(2),
         .objects = {RedMonster{.at = {0.5 * W, 0.5 * H}, .between = {20, H - 20}, .axis = vertical}}},

        // A fireball guards the gap, and a ghost the height between the rows.
        {.levelId = 4,
         .platforms = {{0.2 * W, 0.75 * H}, {0.8 * W, 0.75 * H}, {0.2 * W, 0.3 * H}, {0.4 * W, 0.3 * H},
                       {0.8 * W, 0.45 * H}},
         .stars = {on(3), on(4), on(5)},
         .door = on(1),
         .hero = on(2),
         .objects = {Fireball{0.4 * W}, Ghost{.at = {20, 150}, .between = {20, W - 150}}}},

        // A red monster patrols between the rows.
        {.levelId = 5,
         .platforms = {{0.2 * W, 0.3 * H}, {0.7 * W, 0.3 * H}, {0.4 * W, 0.75 * H}, {0.85 * W, 0.75 * H}},
         .stars = {on(2), on(3), at(0.85 * W, 0.3 * H)},
         .door = on(1),
         .hero = on(4),
         .objects = {RedMonster{.at = {20, 150}, .between = {20, W - 100}}}},

        // Two red monsters cross each other's paths.
        {.levelId = 6,
         .platforms = {{0.2 * W, 0.75 * H}, {0.5 * W, 0.75 * H}, {0.8 * W, 0.75 * H}, {0.5 * W, 0.3 * H}},
         .stars = {on(1), on(3), at(0.2 * W, 0.3 * H)},
         .door = on(4),
         .hero = on(2),
         .objects = {RedMonster{.at = {60, 150}, .between = {20, W - 100}},
                     RedMonster{.at = {0.4 * W, 150}, .between = {20, H - 70}, .axis = vertical}}},

        // The first star lies beyond a fireball and beneath a ghost.
        {.levelId = 7,
         .platforms = {{0.2 * W, 0.75 * H}, {0.5 * W, 0.75 * H}, {0.8 * W, 0.75 * H}, {0.8 * W, 0.3 * H},
                       {0.2 * W, 0.3 * H}},
         .stars = {on(1), on(3), on(4)},
         .door = on(5),
         .hero = on(2),
         .objects = {Fireball{0.35 * W}, Ghost{.at = {20, 150}, .between = {20, W - 100}}}},

        // Two red monsters rise and sink together, one on each side of the door.
        {.levelId = 8,
         .platforms = {{0.2 * W, 0.3 * H}, {0.5 * W, 0.3 * H}, {0.9 * W, 0.3 * H}, {0.9 * W, 0.6 * H},
                       {0.5 * W, 0.75 * H}},
         .stars = {on(1), on(3), on(4)},
         .door = on(2),
         .hero = on(5),
         .objects = {RedMonster{.at = {0.3 * W, 150}, .between = {20, H - 80}, .axis = vertical},
                     RedMonster{.at = {0.7 * W, 150}, .between = {20, H - 80}, .axis = vertical}}},

        // The door is right overhead, and the stars are far out on both sides.
        {.levelId = 9,
         .platforms = {{0.5 * W, 0.75 * H}, {0.5 * W, 0.5 * H}, {0.9 * W, 0.75 * H}, {0.2 * W, 0.3 * H}},
         .stars = {on(4), on(3), at(0.9 * W, 0.3 * H)},
         .door = on(2),
         .hero = on(1),
         .objects = {Fireball{0.2 * W}, Ghost{.at = {0.6 * W, 150}, .between = {0.6 * W, 0.9 * W}}}},

        // Twin fireballs below, and a green walker pacing past the door.
        {.levelId = 10,
         .platforms = {{0.1 * W, 0.75 * H}, {0.5 * W, 0.75 * H}, {0.9 * W, 0.75 * H},
                       {0.3 * W, 0.3 * H}, {0.5 * W, 0.3 * H}, {0.7 * W, 0.3 * H}},
         .stars = {on(1), on(3), at(0.5 * W, 0.5 * H)},
         .door = on(5),
         .hero = on(2),
         .objects = {Fireball{0.3 * W}, Fireball{0.7 * W}, GreenWalker{.at = {100, 40}, .between = {100, 400}}}},
    };
    // clang-format on
}

} // namespace levels
