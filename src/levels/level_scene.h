#pragma once

#include <array>
#include <memory>
#include <vector>

#include "levels/level_definition.h"
#include "levels/pause_overlay.h"
#include "levels/wiring.h"
#include "scripts/game_scene.h"

namespace levels {

/// The scene that every level runs, on its own definition. Each entry is one attempt, which ends with a death and a
/// new entry, at the door, or by the pause overlay's menu control. The hero, the lava and the buttons belong to the
/// game's image set, and move into the view of each level in turn.
class LevelScene : public scripts::GameScene {
public:
    LevelScene(scripts::Services& theServices, LevelDefinition definition);

protected:
    enum class Play { start, stop };

    void create() override;
    void enter() override;
    void exit() override;
    void destroy() override;

    /// While play is stopped nothing moves and nothing is touched; fades and timers go on, and so does the music.
    void switchPlay(Play mode);

    /// The jump buttons' listeners, which last for as long as play runs.
    virtual std::vector<engine::Task> listenToJumpButtons();

    /// What goes into the view above the background, lowest first.
    virtual Objects viewOrder() const;

    virtual void onDoorTouch();
    virtual void unlockNextLevel();

    /// For an object that the definitions have no word for; call it before `create`.
    void addOwnObject(std::unique_ptr<Wiring> object) { ownObjects_.push_back(std::move(object)); }

    /// The level's own objects, the door, the stars and the plain platforms, lowest first.
    Objects course() const;

    bool isPlayActive() const { return !playListeners_.empty(); }

    /// Whether this attempt has ended in a deadly touch or at the door, even if play has yet to stop.
    bool isDecided() const { return !alive_ || atDoor_; }

    const scripts::GameImages images = std::get<scripts::GameImages>(gWS.images);
    scripts::JumpButtons jumpButtons;
    std::array<engine::Handle<engine::Image>, scripts::starCount> stars;
    engine::Handle<engine::Image> door;

private:
    void buildCourse();
    engine::Handle<engine::Image> makeBackground() const;
    void resetStars();
    void resetHero();

    void startPlay();
    void stopPlay();
    void onLevelFrame();

    void onBillCollision(engine::Node& other);
    void die();
    void restartLevel();
    void collect(engine::Node& star);
    void dropPlatform(engine::Node& platform);
    void onDoorReached();
    void showScore();
    void fadeOut(engine::Callback then);
    void playSound(int channel, const engine::SoundRef& sound);

    void onPauseTouch();
    void resume();
    void leaveForMenus();
    void switchSound(bool on);

    const LevelDefinition definition_;
    Objects platforms_;
    std::vector<std::unique_ptr<Wiring>> ownObjects_;
    PauseOverlay pauseOverlay_;
    std::vector<engine::Task> playListeners_;

    bool soundSetting_ = gWS.database->sounds; ///< this level's own copy, which only the pause overlay changes
    std::vector<const engine::Node*> collectedStars_;
    bool alive_ = true;
    bool atDoor_ = false;
};

} // namespace levels
