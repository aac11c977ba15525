#pragma once

#include "engine/audio.h"

namespace scripts {

/// The sounds of the moment. In the menus only `hilo`, the music, is needed.
struct Sounds {
    engine::SoundRef jump, hilo, dead, star, pop;
};

/// Loads the menu music and the game's sound set, anew at every call.
class SoundLoader {
public:
    explicit SoundLoader(engine::Audio& audio) : audio_(audio) {}

    engine::SoundRef loadMenu() const { return audio_.load("sounds/hilo.mp3"); }

    Sounds loadGame() const {
        return {.jump = audio_.load("sounds/jump.mp3"),
                .hilo = audio_.load("sounds/hilo_game.mp3"),
                .dead = audio_.load("sounds/dead_monster.mp3"),
                .star = audio_.load("sounds/efecto_magico.mp3"),
                .pop = audio_.load("sounds/pop.mp3")};
    }

private:
    engine::Audio& audio_;
};

} // namespace scripts
