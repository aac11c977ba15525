#pragma once

#include <functional>

#include "scripts/game_scene.h"

namespace levels {

/// The column of controls that slides out below the pause button: resume, leave for the menus, and the sound switch.
/// It lies outside the level's view, and only tells the level what the player has chosen.
class PauseOverlay {
public:
    struct Choices {
        engine::Callback resume;
        engine::Callback leave;
        std::function<void(bool on)> switchSound;
    };

    PauseOverlay(engine::Engine& engine, const scripts::Kit& gf, Choices choices);

    /// Makes the controls anew, with the top-right corner of the first at `corner`.
    void open(engine::Point corner, bool soundOn);

private:
    /// The images of one opening. The next may come while these are still sliding back.
    struct Controls {
        engine::Handle<engine::Image> play, menu, soundOn, soundOff;
        std::vector<engine::Task> tasks;
    };

    engine::Handle<engine::Image> makeControl(const char* file, engine::Point corner) const;
    void showSoundSetting(bool on) const;

    void onResumeTouch();
    void onMenuTouch();
    void onSoundOffTouch() { switchSound(false); }
    void onSoundOnTouch() { switchSound(true); }
    void switchSound(bool on);

    const scripts::Kit& gf_;
    Choices choices_;
    engine::Schedule schedule_;
    engine::Owned<engine::Group> layer_;  ///< takes along whatever is still sliding when the level goes
    std::vector<engine::ImageRef> files_; ///< loaded with the level, so that none is read in the middle of it
    Controls controls_;
};

} // namespace levels
