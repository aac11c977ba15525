/*
 * Builds the running game and registers a loader for each scene. The constructor sets up the ad
 * service, seeds the random numbers, defines the scenes and then goes to the loading one. Each
 * loader builds its scene on the one `services_` object, which it refers to and does not copy.
 */
#include "game.h"

#include <ctime>

#include "engine/development_remote.h"
#include "levels/levels.h"
#include "menu/mainmenu.h"
#include "menu/scoremenu.h"
#include "menu/worldmenu.h"
#include "scripts/loading.h"

namespace game {
namespace {

template <class Scene>
engine::Scenes::Loader loaderOf(scripts::Services& services) {
    return [&services] { return std::make_unique<Scene>(services); };
}

} // namespace

std::uint64_t seedFromClock() {
    return static_cast<std::uint64_t>(std::time(nullptr));
}

// `engine` is declared before `services_`, and so exists when the services are built on it.
Game::Game(const engine::Devices& devices, engine::Size content, scripts::Directories directories, std::uint64_t seed)
    : engine(devices, content), services_(engine, std::move(directories)) {
    services_.shared.gWS.ads.emplace(engine.stage, engine::AdService::Account{"admob", ZK_AD_PUBLISHER_ID}, title);
    engine::connectDevelopmentRemote();
    // Comes before the first scene, since a level may draw random numbers as it is built.
    engine.random.seed(seed);
    defineScenes();
    engine.scenes.goTo(scripts::scene::loading);
}

void Game::defineScenes() {
    namespace scene = scripts::scene;
    engine.scenes.define(scene::loading, loaderOf<scripts::Loading>(services_));
    engine.scenes.define(scene::loadingGame, loaderOf<scripts::LoadingGame>(services_));
    engine.scenes.define(scene::loadingMenu, loaderOf<scripts::LoadingMenu>(services_));
    engine.scenes.define(scene::mainMenu, loaderOf<menu::MainMenu>(services_));
    engine.scenes.define(scene::worldMenu, loaderOf<menu::WorldMenu>(services_));
    engine.scenes.define(scene::scoreMenu, loaderOf<menu::ScoreMenu>(services_));
    for (int id = 1; id <= scripts::levelCount; ++id) {
        // Copies `id` but keeps `this`, so a Game must stay at its address.
        engine.scenes.define(scene::level(id), [this, id] { return levels::loadLevel(services_, id); });
    }
}

} // namespace game
