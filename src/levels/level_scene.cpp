/*
 * Runs one attempt at a level after another. The constructor builds the objects once, `create`
 * puts them into the view, and each `enter` resets them and starts play. Contacts arrive in
 * `onBillCollision` and lead to a death, which reloads the scene, or to the door, which saves the
 * stars and goes on to the score. `alive_` and `atDoor_` change at the contact itself, ahead of
 * the delayed changes to bodies, so that `isDecided()` can turn away later deadly contacts and
 * pauses.
 */
#include "levels/level_scene.h"

#include <algorithm>

namespace levels {

using namespace engine;
using namespace std::chrono_literals;
namespace channel = scripts::channel;
namespace scene = scripts::scene;
namespace tag = scripts::tag;

namespace {

constexpr double doorSinksBy = 20; // units below its platform's top
constexpr double heroScaleInDoor = 0.1;

/// What a contact does to a body waits for the next frame, so that every contact of this step is still seen.
constexpr auto nextFrame = 1ms;
constexpr auto starFadeTime = 200ms;
constexpr auto viewFadeTime = 200ms;
constexpr auto darkBeforeRestart = 200ms;
constexpr auto shrinkTime = 500ms;
constexpr Effect toNextScene = Effect::fade(400ms);

/// A free point as it is, or the point `above` the top of a platform.
Point locate(const Place& place, const LevelDefinition& level, double above = 0) {
    const auto* platform = std::get_if<OnPlatform>(&place);
    if (!platform) return std::get<Point>(place);
    const Point centre = level.centreOf(*platform);
    return topAt(centre.x, centre.y - above);
}

void append(Objects& objects, const Objects& more) {
    objects.insert(objects.end(), more.begin(), more.end());
}

} // namespace

LevelScene::LevelScene(scripts::Services& theServices, LevelDefinition definition)
    : GameScene(theServices),
      jumpButtons(gf.buttons({images.btn_left_off, images.btn_right_off, images.btn_left_on, images.btn_right_on},
                             images.bill, gWS.sounds.jump)),
      definition_(std::move(definition)),
      pauseOverlay_(services.engine, gf,
                    {.resume = [this] { resume(); },
                     .leave = [this] { leaveForMenus(); },
                     .switchSound = [this](bool on) { switchSound(on); }}) {
    buildCourse();
}

void LevelScene::buildCourse() {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i] = gf.createStar();
        stars[i]->place(locate(definition_.stars[i], definition_));
    }
    for (const Point place : definition_.platforms) platforms_.emplace_back(gf.createPlataform())->place(place);
    door = gf.createDoor();
    // A door 60 high gets 60 / 2 - 20 = 10: its centre lies 10 above the platform's top and its
    // foot 20 below it.
    door->place(locate(definition_.door, definition_, door->height() / 2 - doorSinksBy));
    for (const ObjectDefinition& object : definition_.objects) addOwnObject(wire(object, definition_, gf));
}

// The stages

void LevelScene::create() {
    scenes.purge(scene::loadingGame);
    images.lava->show();
    images.pause->show();
    showInView({makeBackground()});
    // Goes above the background, which went in first. `viewOrder()` is virtual, so it is called
    // here and not in the constructor, where a subclass's version would not be reached.
    view().insert(viewOrder());
}

void LevelScene::enter() {
    scenes.remove(scene::scoreMenu);
    // Brings back a view that `fadeOut` left at alpha 0.
    view().setPose({.position = {0, scripts::viewShift}, .alpha = 1});
    alive_ = true;
    atDoor_ = false;
    resetStars();
    for (const auto& object : ownObjects_) object->reset();
    resetHero();
    switchPlay(Play::start);
}

void LevelScene::exit() {
    // A death, the door or a pause may have stopped play already, so stopping has to bear
    // repetition.
    switchPlay(Play::stop);
}

void LevelScene::destroy() {
    if (gWS.sounds.hilo) releaseMusic();
}

Handle<Image> LevelScene::makeBackground() const {
    // With ten levels to a world, level 10 gives 9 / 10 + 1 = 1 and level 11 gives 10 / 10 + 1 =
    // 2.
    const int world = (definition_.levelId - 1) / scripts::levelsPerWorld + 1;
    return world == 1 ? images.bg : gf.createBackdrop("images/bg_" + std::to_string(world) + ".png");
}

Objects LevelScene::viewOrder() const {
    Objects order = course();
    append(order, {images.bill, images.lava, images.btn_left_off, images.btn_left_on, images.btn_right_off,
                   images.btn_right_on, images.shadow, images.pause});
    return order;
}

Objects LevelScene::course() const {
    Objects objects;
    for (std::size_t i = 0; i < ownObjects_.size(); ++i) {
        // A `drawOrder` of {2, 1} puts the second object lowest. If it is given at all, it needs
        // an entry for each own object, as `at` throws past its end.
        const std::size_t index = definition_.drawOrder.empty() ? i : definition_.drawOrder.at(i) - 1;
        append(objects, ownObjects_.at(index)->layers());
    }
    // A second pass, so that these lie above the layers of every own object, not just of their
    // own.
    for (const auto& object : ownObjects_) append(objects, object->topLayers());
    objects.emplace_back(door);
    append(objects, {stars.begin(), stars.end()});
    append(objects, platforms_);
    return objects;
}

void LevelScene::resetStars() {
    for (const Handle<Image>& star : stars) {
        star->setAlpha(1);
        star->body()->setActive(true);
    }
    collectedStars_.clear();
}

// Undoes what a death or the door did to the hero: a static body, switched off, and a sprite
// shrunk to a tenth. The sprite is shared by the levels, so its state may come from another one.
void LevelScene::resetHero() {
    Sprite& bill = *images.bill;
    bill.show();
    // Raised by the full height, not half of it: on a platform, the hero's centre starts there,
    // which leaves half its height free below.
    bill.place(locate(definition_.hero, definition_, bill.height()));
    bill.setScale(1);
    bill.body()->setType(BodyType::Dynamic);
    bill.body()->setActive(true);
}

// Play

void LevelScene::switchPlay(Play mode) {
    if (mode == Play::start) {
        startPlay();
    } else {
        stopPlay();
    }
}

void LevelScene::startPlay() {
    if (soundSetting_) {
        audio.play(channel::music, gWS.sounds.hilo, Repeat::forever);
        jumpButtons.setAudio(true);
    } else {
        // Music already on the channel would otherwise play on with the sound switched off.
        audio.stop(channel::music);
    }
    physics.start();
    for (const auto& object : ownObjects_) object->start();

    // `isPlayActive()` takes a non-empty list to mean that play is running.
    playListeners_ = listenToJumpButtons();
    playListeners_.push_back(schedule.onFrame([this] { onLevelFrame(); }));
    playListeners_.push_back(schedule.onCollision(*images.bill, [this](Node& other) { onBillCollision(other); }));
    playListeners_.push_back(schedule.onTouch(*images.pause, TouchPhase::ended, [this] { onPauseTouch(); }));
}

void LevelScene::stopPlay() {
    physics.pause();
    for (const auto& object : ownObjects_) object->stop();
    cancelAll(playListeners_);
}

std::vector<Task> LevelScene::listenToJumpButtons() {
    const auto listen = [this](Node& button) {
        return schedule.onTouch(button, [this, &button](TouchPhase phase) { jumpButtons.touch(button, phase); });
    };
    return {listen(jumpButtons.left()), listen(jumpButtons.right())};
}

void LevelScene::onLevelFrame() {
    images.lava->moveFloor();
    for (const auto& object : ownObjects_) object->step();
}

// What the hero touches

void LevelScene::onBillCollision(Node& other) {
    // Handled before the check below, so a star touched in the same step as the door still counts.
    if (other.name == tag::star) collect(other);
    if (other.name == tag::greenPlatform) dropPlatform(other);

    // Of a deadly touch and the door in one step, the one that is reported first decides.
    if (isDecided()) return;
    if (tag::isDeadly(other.name)) die();
    if (other.name == tag::door) onDoorTouch();
}

void LevelScene::die() {
    // Set at once, though play stops only in the next frame: further contacts of this step must
    // not decide again.
    alive_ = false;
    playSound(channel::death, gWS.sounds.dead);
    schedule.after(nextFrame, [this] {
        switchPlay(Play::stop);
        images.bill->body()->setType(BodyType::Static);
    });
    fadeOut([this] { restartLevel(); });
}

void LevelScene::restartLevel() {
    schedule.after(darkBeforeRestart, [this] { scenes.reload(); });
}

void LevelScene::collect(Node& star) {
    // The star's body stays on during the 200 ms of the fade, so the same star can be reported
    // again and must not count twice.
    if (std::ranges::find(collectedStars_, &star) != collectedStars_.end()) return;
    playSound(channel::star, gWS.sounds.star);
    const auto switchOff = [&star] { star.body()->setActive(false); };
    schedule.tweenTo(star, {.alpha = 0, .time = starFadeTime, .onComplete = switchOff});
    collectedStars_.push_back(&star);
    console.print(collectedStars_.size());
}

void LevelScene::dropPlatform(Node& platform) {
    if (platform.body()->isSensor()) return; // falling already
    console.print("TOCADO!");
    schedule.after(nextFrame, [falling = Handle(platform)] {
        falling->body()->setType(BodyType::Dynamic);
        falling->body()->setSensor(true);
    });
}

void LevelScene::onDoorTouch() {
    atDoor_ = true;
    schedule.after(nextFrame, [this] {
        // Switched off so that physics does not work against the tween to the door.
        images.bill->body()->setActive(false);
        images.bill->body()->setType(BodyType::Static);
    });
    schedule.tweenTo(
        *images.bill,
        {.x = door->x(), .y = door->y(), .scale = heroScaleInDoor, .time = shrinkTime, .onComplete = [this] {
             onDoorReached();
         }});
}

void LevelScene::onDoorReached() {
    switchPlay(Play::stop);
    // Holds its own handles, so the removal does not need this scene. `course()` leaves out the
    // hero, the lava and the buttons, which other levels use again.
    shared.delObj = [objects = course()] {
        for (const Handle<Node>& object : objects) object.remove();
    };

    gWS.localStars = static_cast<int>(collectedStars_.size());
    services.database.saveTogether([this] {
        // A stored 2 is kept against a new 1, and replaced by a 3.
        if (gWS.localStars > gWS.database->level(definition_.levelId).stars) {
            services.database.setStarsValue(definition_.levelId, gWS.localStars);
        }
        unlockNextLevel();
    });
    fadeOut([this] { showScore(); });
}

// There must be a next level, so the last one overrides this with nothing. Only a false `block`
// leads to a write.
void LevelScene::unlockNextLevel() {
    const int next = definition_.levelId + 1;
    if (!gWS.database->level(next).block) services.database.setBlockValue(next);
}

void LevelScene::showScore() {
    shared.id = definition_.levelId;
    scenes.goTo(scene::scoreMenu, toNextScene);
}

void LevelScene::fadeOut(Callback then) {
    schedule.tweenTo(view(), {.alpha = 0, .time = viewFadeTime, .onComplete = std::move(then)});
}

void LevelScene::playSound(int channel, const SoundRef& sound) {
    if (soundSetting_) audio.play(channel, sound);
}

// The pause overlay

void LevelScene::onPauseTouch() {
    // Timers and tweens go on during a pause, so a decided attempt would restart or show its score
    // under the open overlay.
    if (isDecided()) return;
    images.shadow->show();
    switchPlay(Play::stop);
    audio.pause(channel::music);
    images.pause->hide();
    pauseOverlay_.open(images.pause->position(), soundSetting_);
}

void LevelScene::resume() {
    audio.stop(channel::music); // so that it starts from its beginning
    switchPlay(Play::start);
    images.pause->show();
    images.shadow->hide();
}

void LevelScene::leaveForMenus() {
    scenes.goTo(scene::loadingMenu, toNextScene);
}

void LevelScene::switchSound(bool on) {
    // The music follows only at the next `startPlay()`, as play is stopped while the overlay is
    // open.
    soundSetting_ = on;
    jumpButtons.setAudio(on);
    services.database.setSoundsValue(on);
}

} // namespace levels
