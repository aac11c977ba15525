#pragma once

#include "scripts/gf.h"
#include "scripts/records.h"

namespace scripts {

/// Builds the world menu's button for a level: its number and best stars, or a padlock while it is locked.
engine::Handle<engine::Group> btnLevel(engine::Stage& stage, const Kit& gf, engine::Point place, int level,
                                       const Records& records);

} // namespace scripts
