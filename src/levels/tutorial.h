#pragma once

#include "levels/level_scene.h"

namespace levels {

/// Level 1. Half a second after each of the player's first two jumps, play stops and hints point at the buttons, the
/// stars, the door and the ghost, until the next jump.
class Tutorial : public LevelScene {
public:
    using LevelScene::LevelScene;

private:
    void create() override;
    void enter() override;
    void exit() override;

    /// None: here the buttons listen for the whole attempt, since it is a jump that puts the hints away.
    std::vector<engine::Task> listenToJumpButtons() override { return {}; }

    Objects viewOrder() const override;

    void makeHints();
    void onJumpLeft(engine::TouchPhase phase) { onJump(jumpButtons.left(), phase); }
    void onJumpRight(engine::TouchPhase phase) { onJump(jumpButtons.right(), phase); }
    void onJump(const engine::Node& button, engine::TouchPhase phase);
    void showHints();

    engine::Owned<engine::Group> hints_; ///< outside the view, so in the coordinates of the screen
    engine::Handle<engine::Image> enemyHint_;
    std::vector<engine::Task> jumpListeners_;
    int hintCount_ = 1; ///< the number of the next showing; a new attempt does not start it again
};

} // namespace levels
