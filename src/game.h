#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "scripts/game_scene.h"

namespace game {

inline constexpr auto title = "Zandrove Kelmorin";

/// The clock's time in seconds, with which a player's game is seeded.
std::uint64_t seedFromClock();

/// One running game: the engine, the game's services and its scenes, tied together. Constructing it is the game's
/// start-up; from then on it needs only touches and frames.
class Game {
public:
    Game(const engine::Devices& devices, engine::Size content, scripts::Directories directories, std::uint64_t seed);

    engine::Engine engine;

private:
    void defineScenes();

    scripts::Services services_;
};

} // namespace game
