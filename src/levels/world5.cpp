#include "levels/worlds.h"

namespace levels {

/// The crater's heart: old grounds with more guards, and the large volcano.
std::vector<LevelDefinition> world5(double W, double H) {
    // clang-format off
    return {
        // The yellow and the violet ghost make their entrance.
        {.levelId = 41,
         .platforms = {{0.2 * W, 0.3 * H}, {0.3 * W, 0.3 * H}, {0.4 * W, 0.3 * H}, {0.8 * W, 0.3 * H},
                       {0.2 * W, 0.75 * H}, {0.3 * W, 0.75 * H}, {0.4 * W, 0.75 * H}, {0.8 * W, 0.75 * H}},
         .stars = {on(4), on(7), on(2)},
         .door = on(5),
         .hero = on(8),
         .objects = {Fireball{0.67 * W}, Fireball{0.52 * W}, YellowGhost{.at = {250, 90}, .between = {250, W - 120}},
                     RedMonster{.at = {0.4 * W, 150}, .between = {20, H - 70}, .axis = vertical},
                     VioletGhost{.at = {0.2 * W, 150}, .between = {20, H - 70}, .axis = vertical}}},

        // Red monsters in both gaps, and a walker between the rows.
        {.levelId = 42,
         .platforms = {{0.2 * W, 0.3 * H}, {0.5 * W, 0.3 * H}, {0.8 * W, 0.3 * H}, {0.5 * W, 0.75 * H},
                       {0.8 * W, 0.75 * H}},
         .stars = {on(1), on(3), on(5)},
         .door = on(2),
         .hero = on(4),
         .objects = {RedMonster{.at = {0.33 * W, 150}, .between = {20, H - 80}, .axis = vertical},
                     RedMonster{.at = {0.67 * W, 150}, .between = {20, H - 80}, .axis = vertical},
                     GreenWalker{.at = {0.2 * W, 150}, .between = {0.2 * W, 0.8 * W}}}},

        // Spikes flank the door, and red monsters the floating stars.
        {.levelId = 43,
         .platforms = {{0.5 * W, 0.75 * H}, {0.5 * W, 0.35 * H}},
         .stars = {at(0.2 * W, 0.5 * H), at(0.8 * W, 0.5 * H), at(0.6 * W, 0.2 * H)},
         .door = on(2),
         .hero = on(1),
         .objects = {Fireball{0.2 * W}, SpikedPlatform{0.4 * W, 0.35 * H}, SpikedPlatform{0.6 * W, 0.35 * H},
                     RedMonster{.at = {20, 150}, .between = {20, 250}},
                     RedMonster{.at = {0.75 * W, 150}, .between = {20, H - 80}, .axis = vertical}},
         .drawOrder = {1, 4, 5, 2, 3}},

        // A goron sits right beside the door.
        {.levelId = 44,
         .platforms = {{0.35 * W, 0.3 * H}, {0.45 * W, 0.3 * H}, {0.55 * W, 0.3 * H}, {0.65 * W, 0.3 * H},
                       {0.1 * W, 0.75 * H}, {0.2 * W, 0.75 * H}, {0.3 * W, 0.75 * H}, {0.4 * W, 0.75 * H},
                       {0.8 * W, 0.75 * H}},
         .stars = {on(4), on(5), on(8)},
         .door = on(1),
         .hero = on(9),
         .objects = {Fireball{0.6 * W}, YellowGhost{.at = {0.1 * W, 0.65 * H}, .between = {0.1 * W, 0.5 * W}},
                     RedMonster{.at = {0.7 * W, 0.2 * H}, .between = {0.7 * W, 0.9 * W}}, Goron{on(2)}},
         .drawOrder = {1, 4, 2, 3}},

        // A volcano overhead, and a ghost on each side.
        {.levelId = 45,
         .platforms = {{0.5 * W, 0.3 * H}, {0.2 * W, 0.75 * H}, {0.5 * W, 0.75 * H}, {0.8 * W, 0.75 * H}},
         .stars = {on(2), topAt(0.2 * W, 0.3 * H), topAt(0.8 * W, 0.3 * H)},
         .door = on(4),
         .hero = on(3),
         .objects = {YellowGhost{.at = {0.7 * W, 150}, .between = {0.2 * H, 0.8 * H}, .axis = vertical},
                     VioletGhost{.at = {0.3 * W, 150}, .between = {0.2 * H, 0.8 * H}, .axis = vertical},
                     Volcano{on(1)}, RedMonster{.at = {50, 90}, .between = {50, W - 50}}},
         .drawOrder = {1, 2, 4, 3}},

        // From the top down, through a lane for each of the three ghosts.
        {.levelId = 46,
         .platforms = {{0.5 * W, 0.8 * H}, {0.5 * W, 0.2 * H}},
         .stars = {at(0.8 * W, 0.2 * H), at(0.2 * W, 0.45 * H), at(0.8 * W, 0.7 * H)},
         .door = on(1),
         .hero = on(2),
         .objects = {Fireball{0.7 * W}, Fireball{0.3 * W},
                     Ghost{.at = {0.2 * W, 0.3 * H}, .between = {0.1 * W, 0.9 * W}},
                     YellowGhost{.at = {0.5 * W, 0.5 * H}, .between = {0.1 * W, 0.9 * W}},
                     VioletGhost{.at = {0.7 * W, 0.7 * H}, .between = {0.1 * W, 0.9 * W}}},
         .drawOrder = {3, 4, 5, 1, 2}},

        // Fire and spikes on the left, red monsters on the right.
        {.levelId = 47,
         .platforms = {{0.2 * W, 0.3 * H}, {0.2 * W, 0.75 * H}, {0.5 * W, 0.75 * H}},
         .stars = {on(1), topAt(0.8 * W, 0.3 * H), topAt(0.8 * W, 0.75 * H)},
         .door = on(2),
         .hero = on(3),
         .objects = {Fireball{0.3 * W}, Fireball{0.4 * W},
                     RedMonster{.at = {0.7 * W, 150}, .between = {20, H - 70}, .axis = vertical},
                     RedMonster{.at = {0.5 * W, 100}, .between = {0.5 * W, W - 10}},
                     SpikedPlatform{0.3 * W, 0.3 * H}, SpikedPlatform{0.4 * W, 0.3 * H},
                     GreenPlatform{0.8 * W, 0.75 * H}},
         .drawOrder = {1, 2, 4, 3, 5, 6, 7}},

        // A red monster keeps the door. On narrow screens its bounds cross, and it trembles on the spot.
        {.levelId = 48,
         .platforms = {{0.2 * W, 0.3 * H}, {0.5 * W, 0.3 * H}, {0.8 * W, 0.3 * H}, {0.2 * W, 0.75 * H},
                       {0.65 * W, 0.75 * H}},
         .stars = {on(4), on(2), topAt(0.85 * W, 0.75 * H)},
         .door = on(3),
         .hero = on(5),
         .objects = {Fireball{0.45 * W}, Fireball{0.85 * W}, Goron{on(1)},
                     RedMonster{.at = {340, 90}, .between = {340, W - 155}}}},

        // Nearly everyone turns out before the finale.
        {.levelId = 49,
         .platforms = {{0.1 * W, 0.75 * H}, {0.2 * W, 0.75 * H}, {0.3 * W, 0.75 * H}, {0.8 * W, 0.75 * H},
                       {0.4 * W, 0.3 * H}, {0.5 * W, 0.3 * H}, {0.6 * W, 0.3 * H}},
         .stars = {on(3), on(6), at(0.8 * W, 0.3 * H)},
         .door = on(1),
         .hero = on(4),
         .objects = {Fireball{0.6 * W}, Ghost{.at = {100, 0.7 * H}, .between = {100, 300}},
                     RedMonster{.at = {W - 180, 100}, .between = {W - 180, W - 20}},
                     YellowGhost{.at = {110, 90}, .between = {50, H - 50}, .axis = vertical},
                     Goron{.platform = on(5), .hidesRock = true}},
         .drawOrder = {1, 3, 4, 2, 5}},

        // Four corners round the large volcano, which the finale's scene adds.
        {.levelId = 50,
         .platforms = {{0.2 * W, 0.3 * H}, {0.8 * W, 0.3 * H}, {0.2 * W, 0.75 * H}, {0.8 * W, 0.75 * H}},
         .stars = {on(1), on(4), topAt(0.5 * W, 0.3 * H)},
         .door = on(3),
         .hero = on(2)},
    };
    // clang-format on
}

} // namespace levels
