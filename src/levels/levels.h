#pragma once

#include <memory>

#include "scripts/game_scene.h"

namespace levels {

/// Loads the scene of that level, from 1 to 50.
std::unique_ptr<engine::Scene> loadLevel(scripts::Services& services, int levelId);

} // namespace levels
