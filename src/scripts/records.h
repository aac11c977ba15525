#pragma once

#include <array>

#include "scripts/vocabulary.h"

namespace scripts {

struct LevelRecord {
    int id = 0;
    bool block = false; ///< true once the level is unlocked, for all its name says
    int stars = 0;      ///< the best count so far
};

/// The player's progress, as the save file holds it.
struct Records {
    std::array<LevelRecord, levelCount> levels{};
    int intro = 0;      ///< part of the file; the game has no use for it
    int totalstars = 0; ///< likewise
    bool sounds = false;

    /// Levels are numbered from 1.
    LevelRecord& level(int id) { return levels.at(id - 1); }
    const LevelRecord& level(int id) const { return levels.at(id - 1); }
};

} // namespace scripts
