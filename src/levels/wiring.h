#pragma once

#include <memory>
#include <vector>

#include "levels/level_definition.h"
#include "scripts/gf.h"

namespace levels {

using Objects = std::vector<engine::Handle<engine::Node>>;

/// One of a level's own objects, or a pair that belongs together, as the level scene sees it. Each kind overrides the
/// hooks that it needs; whatever `reset` and `start` do not put back carries on from where it was.
class Wiring {
public:
    virtual ~Wiring() = default;

    /// What goes into the view at this object's turn, lowest first.
    virtual Objects layers() const = 0;

    /// What goes into the view above all the level's own objects.
    virtual Objects topLayers() const { return {}; }

    virtual void reset() {} ///< at the beginning of every attempt
    virtual void start() {} ///< whenever play starts
    virtual void step() {}  ///< in every frame of play
    virtual void stop() {}  ///< whenever play stops, perhaps twice in a row
};

/// Builds one of a level's own objects, at its place.
std::unique_ptr<Wiring> wire(const ObjectDefinition& object, const LevelDefinition& level, const scripts::Kit& gf);

} // namespace levels
