#pragma once

#include <vector>

#include "levels/level_definition.h"

namespace levels {

/// The ten levels of each world, laid out for a screen of W by H content units.
std::vector<LevelDefinition> world1(double W, double H);
std::vector<LevelDefinition> world2(double W, double H);
std::vector<LevelDefinition> world3(double W, double H);
std::vector<LevelDefinition> world4(double W, double H);
std::vector<LevelDefinition> world5(double W, double H);

} // namespace levels
