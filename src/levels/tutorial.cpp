/*
 * Lays hints over the level and halts play while they are shown. A jump hides them, restarts play
 * if it was stopped, and may set a timer that brings them back, for a limited number of times. The
 * jump listeners made here last from `enter` to `exit`, since a jump has to be heard while play is
 * stopped.
 */
#include "levels/tutorial.h"

#include <algorithm>

namespace levels {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int showings = 2;
constexpr auto hintsAfterJump = 500ms;

// In content units.
constexpr double jumpHintAboveBottom = 100;
// A negative y lies above: collect hints stand 40 above their star, while hints that point up
// stand 60 below their target.
constexpr Point collectHintOffset{5, -40};
constexpr Point pointingUpOffset{0, 60};

} // namespace

void Tutorial::create() {
    LevelScene::create();
    makeHints();
}

void Tutorial::enter() {
    LevelScene::enter();
    jumpListeners_ = {
        schedule.onTouch(jumpButtons.left(), [this](TouchPhase phase) { onJumpLeft(phase); }),
        schedule.onTouch(jumpButtons.right(), [this](TouchPhase phase) { onJumpRight(phase); }),
    };
}

void Tutorial::exit() {
    LevelScene::exit();
    cancelAll(jumpListeners_);
}

/// The shadow dims only the background and the lava, so that all that the hints point at stays bright.
Objects Tutorial::viewOrder() const {
    Objects order = course();
    order.insert(order.begin(), {images.lava, images.shadow});
    order.insert(order.end(), {images.bill, images.btn_left_off, images.btn_left_on, images.btn_right_off,
                               images.btn_right_on, images.pause});
    return order;
}

void Tutorial::makeHints() {
    hints_ = Owned(stage.make<Group>());
    hints_->hide();
    for (const double x : {0.1 * W, 0.9 * W}) {
        hints_->insert({gf.createImage("images/jump.png", {56, 72}, {x, H - jumpHintAboveBottom})});
    }
    for (const Handle<Image>& star : stars) {
        hints_->insert({gf.createImage("images/collect.png", {63, 68}, star->position() + collectHintOffset)});
    }
    hints_->insert({gf.createImage("images/exit.png", {36, 65}, door->position() + pointingUpOffset)});
    enemyHint_ = gf.createImage("images/enemy.png", {67, 72});
    hints_->insert({enemyHint_});
}

void Tutorial::onJump(const Node& button, TouchPhase phase) {
    // An ending touch goes through in any state, so that a button pressed before play stopped is
    // still let go.
    if (phase == TouchPhase::ended) {
        jumpButtons.touch(button, phase);
        return;
    }
    // Stopped play without hints means a pause or a finished attempt, where a jump must not start
    // play.
    if (!isPlayActive() && !hints_->isVisible()) return;

    images.shadow->hide();
    hints_->hide();
    jumpButtons.touch(button, phase);
    if (!isPlayActive()) switchPlay(Play::start);

    if (hintCount_ <= showings) {
        schedule.after(hintsAfterJump, [this] { showHints(); });
        ++hintCount_;
    }
}

void Tutorial::showHints() {
    // A showing that falls due during a pause, a death or the way through the door is dropped.
    if (!isPlayActive() || isDecided()) return;

    switchPlay(Play::stop);
    images.shadow->show();
    const Objects objects = course();
    // Searched at each showing, for where the ghost is now. The level's definition must contain
    // one, as the result is used directly.
    const auto ghost = std::ranges::find_if(objects, [](const auto& it) { return it->name == scripts::tag::ghost; });
    enemyHint_->place((*ghost)->position() + pointingUpOffset);
    hints_->show();
}

} // namespace levels
