/*
 * Shows a column of controls for one pause and passes the player's choice on through callbacks.
 * `open` makes the images at one corner and slides them apart. Resuming slides them back while
 * play is already running again, and leaving removes them in the next frame. The two sound images
 * share a place, and the visible one tells the setting.
 */
#include "levels/pause_overlay.h"

namespace levels {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr auto playFile = "images/play_game.png";
constexpr auto menuFile = "images/menu_game.png";
constexpr auto soundOnFile = "images/sound_on_game.png";
constexpr auto soundOffFile = "images/sound_off_game.png";

constexpr Size controlSize{40, 40};
// 40 + 10 = 50 units, so the menu control slides 50 down and the sound controls 100.
constexpr double rowHeight = controlSize.height + 10;
constexpr auto slideTime = 300ms;
constexpr auto nextFrame = 1ms;

} // namespace

PauseOverlay::PauseOverlay(Engine& engine, const scripts::Kit& gf, Choices choices)
    : gf_(gf), choices_(std::move(choices)), schedule_(engine), layer_(engine.stage.make<Group>()) {
    for (const char* file : {playFile, menuFile, soundOnFile, soundOffFile}) files_.push_back(engine.images.load(file));
}

void PauseOverlay::open(Point corner, bool soundOn) {
    controls_.play = makeControl(playFile, corner);
    controls_.menu = makeControl(menuFile, corner);
    controls_.soundOn = makeControl(soundOnFile, corner);
    controls_.soundOff = makeControl(soundOffFile, corner);
    showSoundSetting(soundOn);

    controls_.tasks = {
        schedule_.onTouch(*controls_.play, TouchPhase::ended, [this] { onResumeTouch(); }),
        schedule_.onTouch(*controls_.menu, TouchPhase::ended, [this] { onMenuTouch(); }),
        schedule_.onTouch(*controls_.soundOn, TouchPhase::ended, [this] { onSoundOffTouch(); }),
        schedule_.onTouch(*controls_.soundOff, TouchPhase::ended, [this] { onSoundOnTouch(); }),
        schedule_.tweenTo(*controls_.menu, {.y = corner.y + rowHeight, .time = slideTime}),
        schedule_.tweenTo(*controls_.soundOn, {.y = corner.y + 2 * rowHeight, .time = slideTime}),
        schedule_.tweenTo(*controls_.soundOff, {.y = corner.y + 2 * rowHeight, .time = slideTime}),
    };
}

Handle<Image> PauseOverlay::makeControl(const char* file, Point corner) const {
    auto control = gf_.createImage(file, controlSize, corner);
    control->setReferencePoint(topRight);
    layer_->insert({control});
    return control;
}

void PauseOverlay::showSoundSetting(bool on) const {
    controls_.soundOn->setVisible(on);
    controls_.soundOff->setVisible(!on);
}

void PauseOverlay::onResumeTouch() {
    // Cancelled first: a second touch must not resume again, nor the slide out work against the
    // slide back.
    cancelAll(controls_.tasks);
    // Read before the control is removed, as the others slide to this height.
    const double top = controls_.play->y();
    controls_.play.remove();
    for (const Handle<Image>& control : {controls_.menu, controls_.soundOn, controls_.soundOff}) {
        // Each callback holds its own handle, so it removes the right image even if `open` has
        // filled `controls_` anew.
        schedule_.tweenTo(*control, {.y = top, .time = slideTime, .onComplete = [control] { control.remove(); }});
    }
    choices_.resume();
}

void PauseOverlay::onMenuTouch() {
    // Waits a frame because this runs inside the touch of a control that it removes.
    schedule_.after(nextFrame, [controls = controls_] {
        for (const auto& control : {controls.soundOn, controls.soundOff, controls.menu, controls.play})
            control.remove();
    });
    choices_.leave();
}

void PauseOverlay::switchSound(bool on) {
    showSoundSetting(on);
    choices_.switchSound(on);
}

} // namespace levels
