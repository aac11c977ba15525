#pragma once

#include "scripts/game_scene.h"
#include "windowless/null_devices.h"

namespace tools {

/// One real level, entered as the game enters it but without menus, files or a save file, so that thousands can be set
/// up in a second. With nothing to save to, it must not be played on beyond the hero's touch of the door.
class BareLevel {
public:
    BareLevel(int levelId, engine::Size content, std::uint64_t seed);

    engine::Engine& engine() { return engine_; }
    engine::Sprite& hero() const { return *std::get<scripts::GameImages>(services_.shared.gWS.images).bill; }

private:
    NullDevices devices_;
    std::ostream nowhere_{nullptr};
    engine::Engine engine_;
    scripts::Records records_;
    scripts::Services services_{engine_, {.resources = "/nowhere", .documents = "/nowhere"}};
};

} // namespace tools
