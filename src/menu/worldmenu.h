#pragma once

#include "scripts/game_scene.h"

namespace menu {

/// The level-select screen: a strip of five pages, one for each world, with ten level buttons on each.
class WorldMenu : public scripts::GameScene {
public:
    using GameScene::GameScene;

private:
    void create() override;
    void enter() override;
    void exit() override;
    void destroy() override;

    void startMusic();
    void addLevelButton(int level);
    void showBannerOnce();
    void blink(engine::Node& arrow, engine::Task& tween, double toAlpha);
    void hideArrowOfEndPage() const;

    void turnPage(int pages);
    void onLevelTouch(int level);

    const scripts::MenuImages images_ = std::get<scripts::MenuImages>(gWS.images);
    engine::Handle<engine::Group> strip_ = stage.make<engine::Group>();
    int page_ = 0;     ///< from 0; during a slide, the page that is being left
    bool idle_ = true; ///< false during a slide
    engine::Task leftBlink_;
    engine::Task rightBlink_;
    std::vector<engine::Task> listeners_;
};

} // namespace menu
