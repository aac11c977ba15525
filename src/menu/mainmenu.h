#pragma once

#include "scripts/game_scene.h"

namespace menu {

/// The title screen. It builds itself up in a short intro, leads on to the world menu, and switches the sound.
class MainMenu : public scripts::GameScene {
public:
    using GameScene::GameScene;

private:
    void create() override;
    void willEnter() override;
    void enter() override;
    void exit() override;

    void chooseSoundControl();
    void playIntro();
    void onPlayTouch();
    void onSoundTouch();
    void showSoundSetting(bool on) const;

    const scripts::MenuImages images_ = std::get<scripts::MenuImages>(gWS.images);

    /// The sound image that is shown at first. It takes the touches for both, also while a toggle has hidden it.
    engine::Handle<engine::Image> soundControl_;
    std::vector<engine::Task> listeners_;
};

} // namespace menu
