/*
 * Shows the title screen, with its images drawn from the set in `gWS`. `create` puts the images
 * up, picks the sound image that matches the stored setting, and only then starts the intro, which
 * needs that choice for its last fade. `enter` attaches the touch and frame listeners and `exit`
 * cancels them. A touch on play leads to the world menu, and a touch on the sound control switches
 * the music, the stored setting and the visible image together.
 */
#include "menu/mainmenu.h"

namespace menu {

using namespace engine;
using namespace scripts;
using namespace std::chrono_literals;

namespace {

// The intro, each entrance by the time at which it starts.
constexpr auto lightTime = 500ms;
constexpr auto entranceTime = 1000ms;
constexpr auto frontMountainAt = 500ms;
constexpr auto titleAt = 1000ms;
constexpr auto controlsAt = 2000ms;

constexpr Effect toWorldMenu = Effect::slideLeft(400ms);

} // namespace

void MainMenu::create() {
    showInView({images_.bg, images_.luz, images_.mountain_back, images_.mountain_front, images_.nubes});
    showInView({images_.zandrove, images_.kelmorin, images_.check, images_.play});
    // These two are inserted without being shown, because `showSoundSetting` decides which one is
    // visible.
    view().insert({images_.sound_off, images_.sound_on});

    // The lava stays out of the view: it flows on beneath the slide to the world menu, which shows the same floor.
    images_.lava->show();

    chooseSoundControl();
    playIntro();
}

void MainMenu::willEnter() {
    scenes.remove(scene::loading);
}

void MainMenu::enter() {
    listeners_ = {
        schedule.onTouch(*images_.play, TouchPhase::began, [this] { onPlayTouch(); }),
        schedule.onTouch(*soundControl_, TouchPhase::began, [this] { onSoundTouch(); }),
        schedule.onFrame([this] { images_.drift(); }),
    };
}

void MainMenu::exit() {
    cancelAll(listeners_);
}

// Music that is already playing is left alone, so it doesn't start over when the menu is built
// again.
void MainMenu::chooseSoundControl() {
    const bool on = gWS.database->sounds;
    if (!on) {
        audio.stop(channel::music);
    } else if (!audio.playing(channel::music)) {
        audio.play(channel::music, gWS.sounds.hilo, Repeat::forever);
    }
    soundControl_ = on ? images_.sound_on : images_.sound_off;
    showSoundSetting(on);
}

void MainMenu::playIntro() {
    const auto rise = [this](Node& object, double height, Duration at) {
        // Only the start is given here, and the object ends where it was laid out. Starting two
        // heights below the bottom edge keeps it out of sight until its delay is over.
        schedule.tweenFrom(object, {.y = H + 2 * height, .delay = at, .time = entranceTime});
    };
    const auto slideIn = [this](Node& word, double fromX) {
        schedule.tweenFrom(word, {.x = fromX, .delay = titleAt, .time = entranceTime});
    };
    const auto fadeIn = [this](Node& object, Callback then = {}) {
        schedule.tweenFrom(object,
                           {.alpha = 0, .delay = controlsAt, .time = entranceTime, .onComplete = std::move(then)});
    };

    schedule.tweenFrom(*images_.luz, {.alpha = 0, .time = lightTime});
    rise(*images_.mountain_back, images_.mountain_back->height(), 0ms);
    rise(*images_.mountain_front, images_.mountain_front->height(), frontMountainAt);
    slideIn(*images_.zandrove, W + 2 * images_.zandrove->width());
    slideIn(*images_.kelmorin, -2 * images_.kelmorin->width());
    rise(*images_.lava, LavaFloor::tileSize.height, titleAt);
    fadeIn(*images_.nubes);
    fadeIn(*images_.check);
    fadeIn(*images_.play);
    // The control becomes hit-testable when its fade ends, 2000 ms + 1000 ms = 3 seconds into the
    // intro. It needs this because a toggle may hide the very image that listens for the touches.
    fadeIn(*soundControl_, [this] { soundControl_->setHitTestable(true); });
}

void MainMenu::onPlayTouch() {
    shared.from = Origin::mainmenu;
    scenes.goTo(scene::worldMenu, toWorldMenu);
}

void MainMenu::onSoundTouch() {
    console.print(gWS.database->sounds);
    // The visible image tells the present state, and the new one is its opposite: if `sound_on` is
    // showing, `on` becomes false, the music stops and false is stored.
    const bool on = !images_.sound_on->isVisible();
    if (on) {
        audio.play(channel::music, gWS.sounds.hilo, Repeat::once);
    } else {
        audio.stop(channel::music);
    }
    services.database.setSoundsValue(on);
    showSoundSetting(on);
}

void MainMenu::showSoundSetting(bool on) const {
    images_.sound_on->setVisible(on);
    images_.sound_off->setVisible(!on);
}

} // namespace menu
