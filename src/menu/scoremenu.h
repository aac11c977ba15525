#pragma once

#include <array>

#include "scripts/game_scene.h"

namespace menu {

/// Follows every finished level: pops up the stars that were collected, one by one, and then offers the menus, the
/// same level again and the next one. Every level removes it, so each visit loads it afresh.
class ScoreMenu : public scripts::GameScene {
public:
    using GameScene::GameScene;

private:
    void create() override;
    void enter() override;
    void exit() override;

    void showStar(int index);
    void fadeButtonsIn();
    void wireButtons();
    void onButtonTouch(const engine::Node& button);

    const int levelId_ = shared.id;
    engine::Handle<engine::Text> comingSoon_;
    engine::Handle<engine::Group> buttons_;
    engine::Handle<engine::Image> nextButton_;
    std::array<engine::Handle<engine::Image>, scripts::starCount> stars_;
    std::vector<engine::Task> listeners_;
};

} // namespace menu
