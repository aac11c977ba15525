#pragma once

#include <deque>

#include "scripts/game_scene.h"

namespace scripts {

/// What the three loading scenes share: they build the next scenes' assets in timed steps, wait a little longer, and
/// leave on the first frame after that.
class LoadingScene : public GameScene {
public:
    using GameScene::GameScene;

protected:
    /// Runs the steps half a second apart, and becomes ready `lastWait` after the last of them.
    void load(std::deque<engine::Callback> steps, engine::Duration lastWait);

    virtual void animate() {}
    virtual void leave() = 0;

    void loadMenuImages();
    void loadRecords();
    void loadMenuMusic();

private:
    void exit() override { frameListener_.cancel(); }
    void runSteps(std::deque<engine::Callback> steps, engine::Duration lastWait);

    engine::Task frameListener_;
    bool ready_ = false;
};

/// The first scene of a run: lava rises in a volcano while the menus are loaded.
class Loading : public LoadingScene {
public:
    using LoadingScene::LoadingScene;

private:
    void create() override;
    void enter() override;
    void leave() override;
    void raiseLavaTo(double shareOfHeight);

    engine::Handle<engine::Image> chunk_;
    engine::Handle<engine::Image> mask_;
};

/// A loading scene that shows a turning dot above the word "Loading...".
class SpinnerScene : public LoadingScene {
public:
    using LoadingScene::LoadingScene;

protected:
    void buildScreen();
    void fadeOutTo(const std::string& sceneName);

    engine::Handle<engine::Image> background;
    engine::Handle<engine::Image> dot;
    engine::Handle<engine::Text> text;

private:
    void animate() override;
};

/// Stands between the world menu and a level.
class LoadingGame : public SpinnerScene {
public:
    explicit LoadingGame(Services& theServices);

private:
    void create() override;
    void enter() override;
    void leave() override;
};

/// Stands between a level and the world menu.
class LoadingMenu : public SpinnerScene {
public:
    explicit LoadingMenu(Services& theServices);

private:
    void create() override;
    void enter() override;
    void leave() override;
};

} // namespace scripts
