#include "levels/worlds.h"

namespace levels {

/// The ash desert: the first volcanoes.
std::vector<LevelDefinition> world3(double W, double H) {
    // clang-format off
    return {
        // A ghost and a red monster set out from one point, across and down.
        {.levelId = 21,
         .platforms = {{0.3 * W, 0.4 * H}, {0.5 * W, 0.4 * H}, {0.8 * W, 0.4 * H}, {0.8 * W, 0.75 * H}},
         .stars = {on(1), on(2), topAt(0.4 * W, 0.75 * H)},
         .door = on(3),
         .hero = on(4),
         .objects = {Fireball{0.7 * W}, Ghost{.at = {0.4 * W, 150}, .between = {0.2 * W, 0.6 * W}},
                     RedMonster{.at = {0.4 * W, 150}, .between = {0.2 * H, 0.6 * H}, .axis = vertical},
                     GreenPlatform{0.4 * W, 0.75 * H}}},

        // Three gorons rain rocks on the way to the door.
        {.levelId = 22,
         .platforms = {{0.2 * W, 0.3 * H}, {0.3 * W, 0.3 * H}, {0.4 * W, 0.3 * H}, {0.8 * W, 0.3 * H},
                       {0.2 * W, 0.75 * H}, {0.3 * W, 0.75 * H}, {0.4 * W, 0.75 * H}, {0.8 * W, 0.75 * H}},
         .stars = {on(4), on(6), on(7)},
         .door = on(5),
         .hero = on(8),
         .objects = {Fireball{0.65 * W}, Goron{on(1)}, Goron{on(2)}, Goron{on(3)}}},

        // The first volcano erupts right above the hero.
        {.levelId = 23,
         .platforms = {{0.5 * W, 0.3 * H}, {0.2 * W, 0.75 * H}, {0.5 * W, 0.75 * H}, {0.8 * W, 0.75 * H}},
         .stars = {on(2), topAt(0.2 * W, 0.3 * H), topAt(0.8 * W, 0.3 * H)},
         .door = on(4),
         .hero = on(3),
         .objects = {Ghost{.at = {0.7 * W, 150}, .between = {0.2 * H, 0.8 * H}, .axis = vertical}, Volcano{on(1)}}},

        // Spikes in the middle, between a fireball and a red monster.
        {.levelId = 24,
         .platforms = {{0.2 * W, 0.3 * H}, {0.2 * W, 0.75 * H}, {0.5 * W, 0.75 * H}, {0.8 * W, 0.75 * H}},
         .stars = {on(1), on(4), topAt(0.8 * W, 0.3 * H)},
         .door = on(2),
         .hero = on(3),
         .objects = {Fireball{0.35 * W},
                     RedMonster{.at = {0.7 * W, 150}, .between = {0.2 * H, 0.8 * H}, .axis = vertical},
                     SpikedPlatform{0.5 * W, 0.5 * H}}},

        // Two long ledges, each with its own guard.
        {.levelId = 25,
         .platforms = {{0.35 * W, 0.3 * H}, {0.45 * W, 0.3 * H}, {0.55 * W, 0.3 * H}, {0.65 * W, 0.3 * H},
                       {0.1 * W, 0.75 * H}, {0.2 * W, 0.75 * H}, {0.3 * W, 0.75 * H}, {0.4 * W, 0.75 * H},
                       {0.8 * W, 0.75 * H}},
         .stars = {on(4), on(5), on(8)},
         .door = on(1),
         .hero = on(9),
         .objects = {Fireball{0.65 * W}, Ghost{.at = {0.1 * W, 0.65 * H}, .between = {0.1 * W, 0.5 * W}},
                     RedMonster{.at = {0.3 * W, 0.2 * H}, .between = {0.3 * W, 0.6 * W}}}},

        // A volcano on each side, and a skull round the door.
        {.levelId = 26,
         .platforms = {{0.25 * W, 0.3 * H}, {0.5 * W, 0.3 * H}, {0.75 * W, 0.3 * H},
                       {0.25 * W, 0.75 * H}, {0.5 * W, 0.75 * H}, {0.75 * W, 0.75 * H}},
         .stars = {on(1), on(3), at(0.5 * W, 0.4 * H)},
         .door = on(2),
         .hero = on(5),
         .objects = {Skull{.from = {150, 40}, .to = {350, 150}}, Volcano{on(4)}, Volcano{on(6)}}},

        // A pyramid of spikes.
        {.levelId = 27,
         .platforms = {{0.5 * W, 0.75 * H}, {0.5 * W, 0.3 * H}},
         .stars = {at(0.5 * W, 0.5 * H), topAt(0.2 * W, 0.2 * H), topAt(0.8 * W, 0.2 * H)},
         .door = on(2),
         .hero = on(1),
         .objects = {Ghost{.at = {0.2 * W, 0.1 * H}, .between = {0.2 * W, 0.8 * W}},
                     SpikedPlatform{0.2 * W, 0.75 * H}, SpikedPlatform{0.8 * W, 0.75 * H},
                     SpikedPlatform{0.3 * W, 0.5 * H}, SpikedPlatform{0.7 * W, 0.5 * H},
                     SpikedPlatform{0.4 * W, 0.3 * H}, SpikedPlatform{0.6 * W, 0.3 * H}}},

        // From the top down, through three lanes of red monsters.
        {.levelId = 28,
         .platforms = {{0.5 * W, 0.8 * H}, {0.5 * W, 0.2 * H}},
         .stars = {at(0.8 * W, 0.2 * H), at(0.2 * W, 0.45 * H), at(0.8 * W, 0.7 * H)},
         .door = on(1),
         .hero = on(2),
         .objects = {RedMonster{.at = {0.2 * W, 0.3 * H}, .between = {0.1 * W, 0.9 * W}},
                     RedMonster{.at = {0.5 * W, 0.5 * H}, .between = {0.1 * W, 0.9 * W}},
                     RedMonster{.at = {0.7 * W, 0.7 * H}, .between = {0.1 * W, 0.9 * W}}}},

        // Two skulls circle in step.
        {.levelId = 29,
         .platforms = {{0.2 * W, 0.3 * H}, {0.5 * W, 0.3 * H}, {0.8 * W, 0.3 * H}, {0.5 * W, 0.75 * H}},
         .stars = {on(3), on(1), at(0.5 * W, 0.5 * H)},
         .door = on(2),
         .hero = on(4),
         .objects = {Fireball{0.3 * W}, Fireball{0.7 * W}, Skull{.from = {20, 40}, .to = {200, 150}},
                     Skull{.from = {280, 40}, .to = {460, 150}}}},

        // The hero drops through two green platforms towards a row of spikes.
        {.levelId = 30,
         .platforms = {{0.2 * W, 0.75 * H}, {0.8 * W, 0.75 * H}},
         .stars = {on(1), topAt(0.5 * W, 0.4 * H), topAt(0.5 * W, 0.6 * H)},
         .door = on(2),
         .hero = at(0.5 * W, 0.2 * H),
         .objects = {Ghost{.at = {0.3 * W, 0.2 * H}, .between = {0.2 * H, 0.8 * H}, .axis = vertical},
                     Ghost{.at = {0.7 * W, 0.2 * H}, .between = {0.2 * H, 0.8 * H}, .axis = vertical},
                     SpikedPlatform{0.35 * W, 0.75 * H}, SpikedPlatform{0.5 * W, 0.75 * H},
                     SpikedPlatform{0.65 * W, 0.75 * H}, GreenPlatform{0.5 * W, 0.3 * H},
                     GreenPlatform{0.5 * W, 0.5 * H}}},
    };
    // clang-format on
}

} // namespace levels
