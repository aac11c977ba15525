#pragma once

#include "engine/engine.h"
#include "engine/scene.h"
#include "scripts/database.h"
#include "scripts/global.h"

namespace scripts {

/// The game's own services, one set for each running game.
struct Services {
    Services(engine::Engine& theEngine, Directories directories)
        : engine(theEngine), database(theEngine, std::move(directories)) {}

    engine::Engine& engine;
    Kit gf{engine};
    ImageLoader imageLoader{engine, gf};
    SoundLoader soundLoader{engine.audio};
    Database database;
    SharedFields shared;
};

/// A scene of this game, with short names for what every one of them uses.
class GameScene : public engine::Scene {
public:
    explicit GameScene(Services& theServices) : Scene(theServices.engine), services(theServices) {}

protected:
    /// Shows images of a set, which are made hidden, and puts them on top of the view, lowest first.
    void showInView(const std::vector<engine::Handle<engine::Node>>& images) const {
        for (const auto& image : images) image->show();
        view().insert(images);
    }

    /// Stops the music and lets go of it.
    void releaseMusic() {
        audio.stop(channel::music);
        gWS.sounds.hilo.reset();
    }

    Services& services;
    engine::Stage& stage = services.engine.stage;
    engine::Scenes& scenes = services.engine.scenes;
    engine::Physics& physics = services.engine.physics;
    engine::Audio& audio = services.engine.audio;
    engine::Console& console = services.engine.console;
    const Kit& gf = services.gf;
    SharedFields& shared = services.shared;
    Workspace& gWS = shared.gWS;
    const double W = services.engine.content.width;
    const double H = services.engine.content.height;
};

} // namespace scripts
