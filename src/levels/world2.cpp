#include "levels/worlds.h"

namespace levels {

/// The crystal cave: skulls, falling platforms, gorons and spikes.
std::vector<LevelDefinition> world2(double W, double H) {
    // clang-format off
    return {
        // A ghost sweeps the ledge before the door.
        {.levelId = 11,
         .platforms = {{0.1 * W, 0.75 * H}, {0.2 * W, 0.75 * H}, {0.3 * W, 0.75 * H}, {0.8 * W, 0.75 * H},
                       {0.4 * W, 0.3 * H}, {0.5 * W, 0.3 * H}, {0.6 * W, 0.3 * H}},
         .stars = {on(3), on(6), at(0.8 * W, 0.3 * H)},
         .door = on(1),
         .hero = on(4),
         .objects = {Fireball{0.6 * W}, Ghost{.at = {100, 0.7 * H}, .between = {100, 300}}}},

        // The first skull circles the door's ledge.
        {.levelId = 12,
         .platforms = {{0.2 * W, 0.75 * H}, {0.5 * W, 0.75 * H}, {0.8 * W, 0.75 * H},
                       {0.4 * W, 0.3 * H}, {0.5 * W, 0.3 * H}, {0.6 * W, 0.3 * H}},
         .stars = {on(1), on(3), at(0.5 * W, 0.5 * H)},
         .door = on(5),
         .hero = on(2),
         .objects = {Fireball{0.4 * W}, Fireball{0.6 * W}, Skull{.from = {130, 20}, .to = {400, 150}}}},

        // Every star stands on a platform that falls.
        {.levelId = 13,
         .platforms = {{0.5 * W, 0.75 * H}, {0.4 * W, 0.3 * H}, {0.6 * W, 0.3 * H}},
         .stars = {topAt(0.2 * W, 0.75 * H), topAt(0.8 * W, 0.75 * H), topAt(0.5 * W, 0.3 * H)},
         .door = on(1),
         .hero = on(3),
         .objects = {Fireball{0.35 * W}, Fireball{0.65 * W}, GreenPlatform{0.2 * W, 0.75 * H},
                     GreenPlatform{0.8 * W, 0.75 * H}, GreenPlatform{0.5 * W, 0.3 * H}}},

        // The first goron shares its ledge with a star.
        {.levelId = 14,
         .platforms = {{0.2 * W, 0.75 * H}, {0.8 * W, 0.75 * H}, {0.45 * W, 0.3 * H}, {0.55 * W, 0.3 * H},
                       {0.45 * W, 0.75 * H}},
         .stars = {on(3), on(5), at(0.8 * W, 0.3 * H)},
         .door = on(1),
         .hero = on(2),
         .objects = {Goron{on(4)}, GreenPlatform{0.35 * W, 0.75 * H}}},

        // Spikes flank the door, and every star floats.
        {.levelId = 15,
         .platforms = {{0.5 * W, 0.75 * H}, {0.5 * W, 0.35 * H}},
         .stars = {at(0.2 * W, 0.5 * H), at(0.8 * W, 0.5 * H), at(0.6 * W, 0.2 * H)},
         .door = on(2),
         .hero = on(1),
         .objects = {Fireball{0.2 * W}, SpikedPlatform{0.4 * W, 0.35 * H}, SpikedPlatform{0.6 * W, 0.35 * H}}},

        // The rock falls right through the first star.
        {.levelId = 16,
         .platforms = {{0.2 * W, 0.3 * H}, {0.5 * W, 0.3 * H}, {0.8 * W, 0.3 * H}, {0.2 * W, 0.75 * H},
                       {0.65 * W, 0.75 * H}},
         .stars = {on(4), on(2), topAt(0.35 * W, 0.3 * H)},
         .door = on(3),
         .hero = on(5),
         .objects = {Fireball{0.45 * W}, Goron{on(1)}}},

        // A skull circles the door, and a red monster bobs on the left.
        {.levelId = 17,
         .platforms = {{0.2 * W, 0.3 * H}, {0.5 * W, 0.3 * H}, {0.8 * W, 0.3 * H}, {0.5 * W, 0.75 * H},
                       {0.8 * W, 0.75 * H}},
         .stars = {on(1), on(3), on(5)},
         .door = on(2),
         .hero = on(4),
         .objects = {RedMonster{.at = {0.2 * W, 150}, .between = {120, H - 80}, .axis = vertical},
                     Skull{.from = {150, 20}, .to = {400, 150}}}},

        // One star behind spikes, one in a monster's path, one on a falling platform.
        {.levelId = 18,
         .platforms = {{0.2 * W, 0.3 * H}, {0.2 * W, 0.75 * H}, {0.5 * W, 0.75 * H}},
         .stars = {on(1), topAt(0.8 * W, 0.3 * H), topAt(0.8 * W, 0.75 * H)},
         .door = on(2),
         .hero = on(3),
         .objects = {Fireball{0.35 * W}, RedMonster{.at = {0.5 * W, 100}, .between = {0.5 * W, W - 10}},
                     SpikedPlatform{0.3 * W, 0.3 * H}, SpikedPlatform{0.4 * W, 0.3 * H},
                     GreenPlatform{0.8 * W, 0.75 * H}}},

        // A walker keeps the upper ledge, and a rock falls before the door.
        {.levelId = 19,
         .platforms = {{0.2 * W, 0.3 * H}, {0.7 * W, 0.3 * H}, {0.8 * W, 0.3 * H}, {0.9 * W, 0.3 * H},
                       {0.1 * W, 0.75 * H}, {0.2 * W, 0.75 * H}, {0.6 * W, 0.75 * H}, {0.9 * W, 0.75 * H}},
         .stars = {on(2), on(6), on(7)},
         .door = on(5),
         .hero = on(8),
         .objects = {Ghost{.at = {0.75 * W, 260}, .between = {150, H - 20}, .axis = vertical}, Goron{on(1)},
                     GreenWalker{.at = {0.7 * W, 40}, .between = {0.7 * W, 0.95 * W}}},
         .drawOrder = {2, 1, 3}},

        // The hero starts between two beds of spikes.
        {.levelId = 20,
         .platforms = {{0.2 * W, 0.3 * H}, {0.65 * W, 0.3 * H}, {0.4 * W, 0.75 * H}, {0.9 * W, 0.75 * H}},
         .stars = {on(1), on(4), at(0.2 * W, 0.5 * H)},
         .door = on(2),
         .hero = on(3),
         .objects = {Fireball{0.2 * W}, RedMonster{.at = {0.7 * W, 120}, .between = {0.7 * W, 0.95 * W}},
                     SpikedPlatform{0.3 * W, 0.75 * H}, SpikedPlatform{0.5 * W, 0.75 * H}}},
    };
    // clang-format on
}

} // namespace levels
