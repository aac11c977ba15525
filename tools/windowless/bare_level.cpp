/*
 * Fills the shared workspace, then registers one level as a scene and drives the engine until that
 * scene is current.
 */
#include "windowless/bare_level.h"

#include "levels/levels.h"

namespace tools {

using namespace std::chrono_literals;

BareLevel::BareLevel(int levelId, engine::Size content, std::uint64_t seed)
    : engine_(devices_.withConsole(nowhere_), content) {
    scripts::Workspace& workspace = services_.shared.gWS;
    workspace.images = services_.imageLoader.loadWorld1();
    workspace.sounds = services_.soundLoader.loadGame();
    workspace.database = &records_;
    engine_.random.seed(seed);

    const std::string name = scripts::scene::level(levelId);
    engine_.scenes.define(name, [this, levelId] { return levels::loadLevel(services_, levelId); });
    // The change of scene completes while frames run, so the constructor returns only once the
    // level is current.
    engine_.scenes.goTo(name, engine::Effect::fade(500ms));
    while (engine_.scenes.current() != name) engine_.runFrame();
}

} // namespace tools
