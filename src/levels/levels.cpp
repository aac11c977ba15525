/*
 * Turns a level's number into its scene: the world's table supplies the definition, and the first
 * and the last level get classes of their own.
 */
#include "levels/levels.h"

#include "levels/finale.h"
#include "levels/tutorial.h"
#include "levels/worlds.h"

namespace levels {
namespace {

LevelDefinition definitionOf(int levelId, engine::Size content) {
    constexpr std::array worlds{world1, world2, world3, world4, world5};
    // With ten levels to a world, level 23 gives world 22 / 10 = 2 and index 22 % 10 = 2, both
    // counted from 0.
    const int world = (levelId - 1) / scripts::levelsPerWorld;
    const int index = (levelId - 1) % scripts::levelsPerWorld;
    return worlds.at(world)(content.width, content.height).at(index);
}

} // namespace

std::unique_ptr<engine::Scene> loadLevel(scripts::Services& services, int levelId) {
    LevelDefinition definition = definitionOf(levelId, services.engine.content);
    if (levelId == 1) return std::make_unique<Tutorial>(services, std::move(definition));
    if (levelId == scripts::levelCount) return std::make_unique<Finale>(services, std::move(definition));
    return std::make_unique<LevelScene>(services, std::move(definition));
}

} // namespace levels
