#pragma once

#include "levels/level_scene.h"

namespace levels {

/// The last level. A large volcano throws ten fireballs, which it lets out one by one the first time that play starts.
class Finale : public LevelScene {
public:
    Finale(scripts::Services& theServices, LevelDefinition definition);

private:
    class LargeVolcano;

    void onDoorTouch() override;
    void unlockNextLevel() override {}

    LargeVolcano* volcano_; ///< owned as one of the level's own objects
};

} // namespace levels
