/*
 * Plays the result of a level as a chain of timed steps. `create` lays out empty star slots,
 * hidden earned stars and a transparent group of buttons; `enter` starts the chain after a short
 * wait. Each `showStar` call grows one star and its completion calls the next, until
 * `gWS.localStars` is reached and the buttons fade in. The buttons get their listeners only when
 * that fade is done, so touches before then start nothing.
 */
#include "menu/scoremenu.h"

#include <cmath>
#include <numbers>

namespace menu {

using namespace engine;
using namespace scripts;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view menuTag = "menu";
constexpr std::string_view reloadTag = "reload";
constexpr std::string_view nextTag = "next";

constexpr std::array<double, starCount> starColumns{0.3, 0.5, 0.7}; // of the width
constexpr double unearnedScale = 0.01;
constexpr double fontSize = 24;

constexpr auto firstStarAfter = 500ms;
constexpr auto starGrowthTime = 1000ms;
// One delay for each star, counted from the moment it appears, so that the sound falls within its
// growth of 1000 ms.
constexpr std::array<Duration, starCount> popAfter{400ms, 400ms, 200ms};
constexpr auto buttonFadeTime = 1000ms;
constexpr Effect toNextScene = Effect::fade(500ms);

/// Unlike the usual elastic curve this one starts high: a star bursts out at almost twice its size, and then settles.
double elasticOut(double t) {
    constexpr double period = 0.3;
    if (t <= 0) return 0;
    // Just after 0 the sine is at -1 and the result is near 2. At t = 0.075 it crosses 1, at t =
    // 0.15 it dips to about 0.65, and at t = 1 it is within 0.001 of 1, as the power of two has
    // damped the swing.
    return 1 - std::exp2(-10 * t) * std::sin((t - period / 4) * 2 * std::numbers::pi / period);
}

} // namespace

void ScoreMenu::create() {
    const auto background = gf.createBackdrop("images/background.png");
    const auto light = gf.createBackdrop("images/luz.png");
    comingSoon_ = gf.createText("COMING SOON!!...", fontSize, {0.5 * W, 0.7 * H});
    comingSoon_->hide();
    buttons_ = stage.make<Group>();
    // The whole group is faded as one, so a single tween brings in all three buttons.
    buttons_->setAlpha(0);
    view().insert({background, light, comingSoon_, buttons_});

    const auto addButton = [this](std::string_view tag, const std::string& file, Size size, double x) {
        auto button = gf.createImage(file, size, {x, 0.5 * H});
        // The name is what `onButtonTouch` later tells the buttons apart by.
        button->name = tag;
        buttons_->insert({button});
        return button;
    };
    addButton(menuTag, "images/btn_menu_score.png", {44, 44}, 0.25 * W);
    addButton(reloadTag, "images/btn_reload_score.png", {44, 46}, 0.5 * W);
    nextButton_ = addButton(nextTag, "images/btn_next_score.png", {40, 46}, 0.75 * W);

    for (int i = 0; i < starCount; ++i) {
        const auto slot = gf.createStarScoreOff();
        slot->place({starColumns[i] * W, 0.25 * H});
        view().insert({slot});
        stars_[i] = gf.createStarScoreOn();
        // The earned star takes its position from the slot, so it grows exactly over it. It starts
        // at a hundredth of its size and is hidden until its turn comes.
        stars_[i]->setPose({.position = slot->position(), .scale = unearnedScale});
        stars_[i]->hide();
    }
    view().insert({stars_.begin(), stars_.end()});
}

void ScoreMenu::enter() {
    view().place({0, viewShift});
    schedule.after(firstStarAfter, [this] { showStar(0); });
}

void ScoreMenu::exit() {
    cancelAll(listeners_);
}

/// Shows the earned stars from `index` on, each when the one before has grown, and then the buttons.
void ScoreMenu::showStar(int index) {
    // With no stars earned this holds at once and the buttons come straight away. With two, the
    // calls for 0 and 1 show stars and the call for 2 ends the chain. `localStars` must not exceed
    // `starCount`, or `at` throws.
    if (index >= gWS.localStars) {
        fadeButtonsIn();
        return;
    }
    Image& star = *stars_.at(index);
    star.show();
    if (gWS.database->sounds) schedule.after(popAfter.at(index), [this] { audio.play(channel::pop, gWS.sounds.pop); });

    const auto showNext = [this, index] { showStar(index + 1); };
    schedule.tweenTo(star, {.scale = 1, .time = starGrowthTime, .easing = elasticOut, .onComplete = showNext});
}

void ScoreMenu::fadeButtonsIn() {
    schedule.tweenTo(*buttons_, {.alpha = 1, .time = buttonFadeTime, .onComplete = [this] { wireButtons(); }});
}

void ScoreMenu::wireButtons() {
    for (const auto& child : buttons_->children()) {
        const auto onTouch = [this, &button = *child] { onButtonTouch(button); };
        listeners_.push_back(schedule.onTouch(*child, TouchPhase::ended, onTouch));
    }
    // After the last level there is no next one to load, so the text takes the place of the
    // button.
    if (levelId_ == levelCount) {
        nextButton_->hide();
        comingSoon_->show();
    }
}

void ScoreMenu::onButtonTouch(const Node& button) {
    if (button.name == menuTag) {
        shared.delObj();
        scenes.goTo(scene::loadingMenu, toNextScene);
    } else if (button.name == reloadTag) {
        // The level number was copied from `shared.id` when this scene was made. Unlike the other
        // two ways out, a reload doesn't call `shared.delObj()`.
        scenes.goTo(scene::level(levelId_), toNextScene);
    } else if (button.name == nextTag) {
        shared.delObj();
        scenes.goTo(scene::level(levelId_ + 1), toNextScene);
    }
}

} // namespace menu
