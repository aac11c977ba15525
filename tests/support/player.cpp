/*
 * Turns the steps of a test into touches and frames of a windowless game, and reads back what it
 * shows and plays. Larger steps are made of smaller ones: a level is reached by taps through the
 * title and the menu pages, and a tap on a picture looks up its place first. A touch is only
 * queued until the next frame delivers it.
 */
#include "support/player.h"

#include <algorithm>

namespace {

std::string bareName(const tools::Shown& shown) {
    if (shown.kind == tools::Shown::Kind::text) return shown.content;
    return std::filesystem::path(shown.content).stem();
}

} // namespace

void Player::launch(const game::Device& device, std::uint64_t seed) {
    // The exit has to be raised while the old game still exists, since emplace destroys it before
    // building the new one. Console and documents live on, so unread lines and progress carry
    // over.
    if (game) game->engine().raiseApplicationExit();
    game.emplace(tools::WindowlessGame::Setup{{platform::resourceDirectory(), documents.path()}, device, seed},
                 console);
}

void Player::await(const std::string& name) {
    if (!game->await(name)) throw std::runtime_error("waited in vain for " + name + " in " + scene());
}

void Player::goToTitle() {
    await(scripts::scene::mainMenu);
    wait(3000ms);
}

void Player::goToWorldMenu() {
    goToTitle();
    tap("play");
    waitForEffect();
}

void Player::chooseLevel(int level) {
    waitForEffect();
    // Level 10 needs no turn and level 11 needs one, as (11 - 1) / 10 = 1. The first "left" shown
    // is the arrow to the next page, and a tap during a slide would be lost, hence the wait.
    for (int page = 0; page < (level - 1) / 10; ++page) {
        if (find("left").pose.alpha == 0) tick(); // the blinking arrow is out of sight for one frame
        tap("left");
        wait(500ms);
    }
    tap(levelButtonPlace(level));
    awaitLevel(level);
}

void Player::start(int level, const game::Device& device) {
    documents.edit("UPDATE levels SET block = 1 WHERE id = " + std::to_string(level));
    launch(device);
    goToWorldMenu();
    chooseLevel(level);
    waitForEffect();
    printed();
}

void Player::leaveByPauseMenu() {
    tap("pause_game");
    wait(300ms);
    tap("menu_game");
    await(scripts::scene::worldMenu);
}

void Player::awaitScoreButtons() {
    await(scripts::scene::scoreMenu);
    wait(4500ms);
}

void Player::waitForEffect() {
    while (game->engine().scenes.isChanging()) tick();
}

void Player::press(Point point, engine::FingerId finger) {
    game->engine().touches.post(finger, engine::TouchPhase::began, point);
}

void Player::lift(Point point, engine::FingerId finger) {
    game->engine().touches.post(finger, engine::TouchPhase::ended, point);
}

void Player::tap(Point point) {
    press(point);
    lift(point);
    tick();
}

void Player::follow(const tools::Route& route) {
    int frame = framesSinceEntry();
    for (const tools::Tap& next : route.taps) {
        // Keeps one frame back for the tick that delivers the tap. Taps at frames 10 and 25 take 9
        // + 1 and 14 + 1 frames, so the frames of a route have to rise.
        tick(next.frame - 1 - frame);
        next.post(game->engine());
        tick();
        frame = next.frame;
    }
}

void Player::carryHeroTo(Point point) {
    engine::Node& bill = *find("spriteBill").object;
    bill.body()->setType(engine::BodyType::Static);
    // A place on the screen includes the view shift, which is taken off again for the hero's own
    // position.
    bill.place(point - Point{0, scripts::viewShift});
    bill.body()->setType(engine::BodyType::Dynamic);
    tick();
}

void Player::dropHeroInLava() {
    carryHeroTo(Point{20, game->engine().content.height - 25});
}

std::vector<tools::Shown> Player::all(const std::string& image) const {
    std::vector<tools::Shown> shown = game->shown();
    std::erase_if(shown, [&](const tools::Shown& it) { return bareName(it) != image; });
    return shown;
}

std::vector<engine::Point> Player::placesOf(const std::string& image) const {
    std::vector<Point> places;
    for (const tools::Shown& shown : all(image)) places.push_back(shown.pose.position);
    return places;
}

tools::Shown Player::find(const std::string& image, std::size_t index) const {
    const std::vector<tools::Shown> shown = all(image);
    if (index >= shown.size()) throw std::runtime_error(image + " is not shown");
    return shown[index];
}

engine::Point Player::middleOf(const std::string& image, std::size_t index) const {
    const tools::Shown shown = find(image, index);
    // The position of an object need not be its middle, so the centre of its bounds is carried
    // through its pose to the screen.
    return shown.pose.toOuter(shown.object->bounds().centre());
}

Lines Player::picture() const {
    Lines names;
    for (const tools::Shown& shown : game->shown()) names.push_back(bareName(shown));
    return names;
}

engine::Point Player::buttonPlace(Side side) {
    const auto [W, H] = game->engine().content;
    return {(side == left ? 0.1 : 0.9) * W, 0.75 * H + scripts::viewShift};
}

engine::Point Player::levelButtonPlace(int level) {
    // Relies on the buttons being shown in the order of their levels, with level 1 at index 0.
    return placeOf("level", level - 1);
}

std::string Player::heardOn(int channel) {
    const engine::Sound* sound = game->engine().audio.playing(channel);
    return sound ? std::filesystem::path(sound->file()).stem() : "";
}

int Player::framesSinceEntry() {
    return static_cast<int>(game->engine().clock.frame() - game->engine().scenes.lastEntryFrame());
}
