#include "levels/worlds.h"

namespace levels {

/// The glacier peaks: everything met so far, and more of it at once.
std::vector<LevelDefinition> world4(double W, double H) {
    // clang-format off
    return {
        // Two stars hang low over the lava, at the very edges.
        {.levelId = 31,
         .platforms = {{0.2 * W, 0.3 * H}, {0.8 * W, 0.3 * H}, {0.5 * W, 0.75 * H}},
         .stars = {on(1), topAt(0.1 * W, 0.7 * H), at(0.9 * W, 0.7 * H - 0.6 * scripts::platformSize.height)},
         .door = on(2),
         .hero = on(3),
         .objects = {Fireball{0.2 * W}, RedMonster{.at = {0.3 * W, 150}, .between = {0.3 * W, 0.7 * W}},
                     SpikedPlatform{0.35 * W, 0.3 * H}, SpikedPlatform{0.65 * W, 0.3 * H},
                     SpikedPlatform{0.7 * W, 0.75 * H}}},

        // A fireball in every gap, and a ghost overhead.
        {.levelId = 32,
         .platforms = {{0.1 * W, 0.75 * H}, {0.35 * W, 0.75 * H}, {0.65 * W, 0.75 * H}, {0.9 * W, 0.75 * H}},
         .stars = {on(2), on(3), topAt(0.5 * W, 0.5 * H)},
         .door = on(1),
         .hero = on(4),
         .objects = {Fireball{0.22 * W}, Fireball{0.5 * W}, Fireball{0.78 * W},
                     Ghost{.at = {0.2 * W, 0.4 * H}, .between = {0.2 * W, 0.8 * W}}}},

        // Rocks fall through both gaps.
        {.levelId = 33,
         .platforms = {{0.15 * W, 0.75 * H}, {0.5 * W, 0.75 * H}, {0.85 * W, 0.75 * H}, {0.3 * W, 0.3 * H},
                       {0.7 * W, 0.3 * H}},
         .stars = {on(2), topAt(0.1 * W, 0.3 * H), topAt(0.9 * W, 0.3 * H)},
         .door = on(1),
         .hero = on(3),
         .objects = {RedMonster{.at = {20, 150}, .between = {20, W - 100}}, Goron{on(4)}, Goron{on(5)}},
         .drawOrder = {2, 3, 1}},

        // Each star lies on a hazard's path, with nowhere to rest between them.
        {.levelId = 34,
         .platforms = {{0.2 * W, 0.3 * H}, {0.8 * W, 0.75 * H}},
         .stars = {at(0.2 * W, 0.65 * H), at(0.5 * W, 0.5 * H), at(0.8 * W, 0.2 * H)},
         .door = on(1),
         .hero = on(2),
         .objects = {Fireball{0.2 * W}, Ghost{.at = {0.2 * W, 0.2 * H}, .between = {0.2 * W, 0.8 * W}},
                     RedMonster{.at = {0.5 * W, 0.2 * H}, .between = {0.2 * H, 0.8 * H}, .axis = vertical}}},

        // A grid in which only the door's platform holds.
        {.levelId = 35,
         .platforms = {{0.8 * W, 0.75 * H}},
         .stars = {topAt(0.8 * W, 0.25 * H), topAt(0.5 * W, 0.5 * H), topAt(0.2 * W, 0.75 * H)},
         .door = on(1),
         .hero = at(0.2 * W, 0.1 * H),
         .objects = {RedMonster{.at = {0.8 * W, 0.1 * H}, .between = {0.4 * W, 0.8 * W}},
                     RedMonster{.at = {0.5 * W, 0.4 * H}, .between = {0.2 * W, 0.8 * W}},
                     RedMonster{.at = {0.8 * W, 0.65 * H}, .between = {0.2 * W, 0.8 * W}},
                     GreenPlatform{0.2 * W, 0.25 * H}, GreenPlatform{0.35 * W, 0.25 * H},
                     GreenPlatform{0.5 * W, 0.25 * H}, GreenPlatform{0.65 * W, 0.25 * H},
                     GreenPlatform{0.8 * W, 0.25 * H},
                     GreenPlatform{0.2 * W, 0.5 * H}, GreenPlatform{0.35 * W, 0.5 * H},
                     GreenPlatform{0.5 * W, 0.5 * H}, GreenPlatform{0.65 * W, 0.5 * H},
                     GreenPlatform{0.8 * W, 0.5 * H},
                     GreenPlatform{0.2 * W, 0.75 * H}, GreenPlatform{0.35 * W, 0.75 * H},
                     GreenPlatform{0.5 * W, 0.75 * H}, GreenPlatform{0.65 * W, 0.75 * H}}},

        // A maze of three storeys.
        {.levelId = 36,
         .platforms = {{0.1 * W, 0.2 * H}, {0.25 * W, 0.2 * H},
                       {0.25 * W, 0.5 * H}, {0.4 * W, 0.5 * H}, {0.735 * W, 0.5 * H}, {0.9 * W, 0.5 * H},
                       {0.1 * W, 0.75 * H}, {0.25 * W, 0.75 * H}, {0.7 * W, 0.75 * H}, {0.85 * W, 0.75 * H},
                       {0.95 * W, 0.75 * H}},
         .stars = {on(1), on(8), on(4)},
         .door = on(6),
         .hero = on(11),
         .objects = {Fireball{0.49 * W}, SpikedPlatform{0.4 * W, 0.2 * H}, SpikedPlatform{0.55 * W, 0.2 * H},
                     SpikedPlatform{0.57 * W, 0.5 * H}}},

        // Four fireballs leap up to the line of the stars, which a red monster walks.
        {.levelId = 37,
         .platforms = {{0.5 * W, 0.75 * H}, {0.5 * W, 0.3 * H}},
         .stars = {at(0.2 * W, 0.5 * H), at(0.5 * W, 0.5 * H), at(0.8 * W, 0.5 * H)},
         .door = on(2),
         .hero = on(1),
         .objects = {Fireball{0.2 * W}, Fireball{0.35 * W}, Fireball{0.65 * W}, Fireball{0.8 * W},
                     RedMonster{.at = {0.2 * W, 0.5 * H}, .between = {0.2 * W, 0.8 * W}}}},

        // One star under a volcano, and one over another.
        {.levelId = 38,
         .platforms = {{0.2 * W, 0.75 * H}, {0.5 * W, 0.75 * H}, {0.8 * W, 0.75 * H}, {0.2 * W, 0.5 * H},
                       {0.8 * W, 0.5 * H}, {0.5 * W, 0.3 * H}},
         .stars = {on(3), on(4), at(0.5 * W, 0.5 * H)},
         .door = on(6),
         .hero = on(2),
         .objects = {Volcano{on(5)}, Volcano{on(1)}}},

        // A ghost and a red monster set out from one corner.
        {.levelId = 39,
         .platforms = {{0.2 * W, 0.3 * H}, {0.8 * W, 0.3 * H}, {0.2 * W, 0.75 * H}, {0.5 * W, 0.75 * H},
                       {0.8 * W, 0.75 * H}},
         .stars = {on(1), on(3), on(5)},
         .door = on(2),
         .hero = on(4),
         .objects = {Fireball{0.62 * W}, Ghost{.at = {0.3 * W, 0.3 * H}, .between = {0.3 * W, 0.7 * W}},
                     RedMonster{.at = {0.3 * W, 0.3 * H}, .between = {0.3 * H, 0.8 * H}, .axis = vertical}}},

        // The first goron's ledge again, now between two red monsters.
        {.levelId = 40,
         .platforms = {{0.2 * W, 0.75 * H}, {0.8 * W, 0.75 * H}, {0.45 * W, 0.3 * H}, {0.55 * W, 0.3 * H},
                       {0.45 * W, 0.75 * H}},
         .stars = {on(3), on(5), at(0.8 * W, 0.3 * H)},
         .door = on(1),
         .hero = on(2),
         .objects = {Goron{on(4)}, RedMonster{.at = {0.7 * W, 150}, .between = {20, H - 70}, .axis = vertical},
                     RedMonster{.at = {0.2 * W, 150}, .between = {20, H - 70}, .axis = vertical},
                     GreenPlatform{0.35 * W, 0.75 * H}},
         .drawOrder = {1, 4, 2, 3}},
    };
    // clang-format on
}

} // namespace levels
