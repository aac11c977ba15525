/*
 * Lays the level buttons out on one long strip and slides it sideways to turn pages. `create`
 * fills the strip, `enter` starts the blinking arrows and the listeners, and `exit` stops them.
 * `page_` and `idle_` are the shared state: a slide clears `idle_`, and until it arrives further
 * page turns and level touches are ignored. A touch on an open level stores its number in
 * `shared.id` before the loading scene is called for.
 */
#include "menu/worldmenu.h"

#include "scripts/util.h"

namespace menu {

using namespace engine;
using namespace scripts;
using namespace std::chrono_literals;

namespace {

// Lengths are in content units.
constexpr int lastPage = levelCount / levelsPerWorld - 1;
constexpr double pageWidth = 570;
constexpr double stripTop = 30;
constexpr int buttonsPerRow = 5;
constexpr double buttonSpacing = 75;
constexpr Box banner{0, 0, 200, 20};

constexpr auto blinkTime = 800ms;
constexpr auto pageSlideTime = 500ms;
constexpr Effect toMainMenu = Effect::slideRight(400ms);
constexpr Effect toLevel = Effect::fade(400ms);

} // namespace

void WorldMenu::create() {
    // The main menu sets `shared.from` to its own origin before it comes here, so this is skipped
    // on that path.
    if (shared.from == Origin::game) scenes.purge(scene::loadingMenu);
    startMusic();

    showInView({images_.bg_world, images_.luz_menu, images_.left, images_.right, images_.back});
    images_.left->setAlpha(0);
    images_.right->setAlpha(0);
    images_.lava->show(); // outside the view, as in the main menu

    for (int level = 1; level <= levelCount; ++level) addLevelButton(level);
    strip_->place({0, stripTop});
    view().insert({strip_});
}

void WorldMenu::enter() {
    showBannerOnce();
    // Both arrows were made transparent in `create`, so the first blink brings them in.
    blink(*images_.left, leftBlink_, 1);
    blink(*images_.right, rightBlink_, 1);
    hideArrowOfEndPage();
    listeners_ = {
        schedule.onTouch(*images_.left, TouchPhase::ended, [this] { turnPage(+1); }),
        schedule.onTouch(*images_.right, TouchPhase::ended, [this] { turnPage(-1); }),
        schedule.onTouch(*images_.back, TouchPhase::ended, [this] { scenes.goTo(scene::mainMenu, toMainMenu); }),
        schedule.onFrame([this] { images_.drift(); }),
    };
}

void WorldMenu::exit() {
    // A blink starts its successor whenever it completes, so it would go on for good if it weren't
    // cancelled here.
    leftBlink_.cancel();
    rightBlink_.cancel();
    cancelAll(listeners_);
}

void WorldMenu::destroy() {
    for (const Handle<Node>& image : images_.all()) image.remove();
    releaseMusic();
}

void WorldMenu::startMusic() {
    if (!gWS.database->sounds || audio.playing(channel::music)) return;
    console.print("AUDIO PLAY");
    audio.play(channel::music, gWS.sounds.hilo, Repeat::once);
}

void WorldMenu::addLevelButton(int level) {
    const int page = (level - 1) / gWS.conts.NUM_LEVELS;
    const int slot = (level - 1) % gWS.conts.NUM_LEVELS;
    const int column = slot % buttonsPerRow;
    const int row = slot / buttonsPerRow;
    // Columns are centred on the third of five. With ten levels to a page, level 17 has page 1,
    // slot 6, column 1 and row 1, which puts it at x = 0.5 * W - 75 + 570 and y = 0.5 * H.
    const Point place{0.5 * W + buttonSpacing * (column - 2) + pageWidth * page, 0.5 * H + buttonSpacing * (row - 1)};

    const auto button = btnLevel(stage, gf, place, level, *gWS.database);
    schedule.onTouch(*button, TouchPhase::ended, [this, level] { onLevelTouch(level); });
    strip_->insert({button});
}

void WorldMenu::showBannerOnce() {
    AdService& ads = gWS.ads.value();
    // `exchange` sets the flag and returns its old value, so the banner is asked for once, however
    // often the menu is entered.
    if (!std::exchange(ads.isShow, true)) ads.showBanner(banner);
}

void WorldMenu::blink(Node& arrow, Task& tween, double toAlpha) {
    const auto turnBack = [this, &arrow, &tween, toAlpha] { blink(arrow, tween, 1 - toAlpha); };
    // The new task replaces the finished one in the caller's field, so that `exit` cancels
    // whichever blink is running.
    tween = schedule.tweenTo(arrow, {.alpha = toAlpha, .time = blinkTime, .onComplete = turnBack});
}

void WorldMenu::hideArrowOfEndPage() const {
    if (!idle_) return;
    if (page_ == 0) images_.right->hide();
    if (page_ == lastPage) images_.left->hide();
}

void WorldMenu::turnPage(int pages) {
    const int next = page_ + pages;
    // `page_` is still the old page during a slide, so a second turn would count from the wrong
    // place.
    if (!idle_ || next < 0 || next > lastPage) return;

    (pages > 0 ? images_.right : images_.left)->show();
    idle_ = false;
    const auto arrive = [this, next] {
        page_ = next;
        idle_ = true;
        hideArrowOfEndPage();
    };
    // The strip moves against the page number: page 2 lies at x = -1140.
    schedule.tweenTo(*strip_, {.x = -pageWidth * next, .time = pageSlideTime, .onComplete = arrive});
}

void WorldMenu::onLevelTouch(int level) {
    // Despite its name, `block` has to be true for the level to open.
    if (!idle_ || !gWS.database->level(level).block) return;
    shared.id = level;
    scenes.goTo(scene::loadingGame, toLevel);
}

} // namespace menu
