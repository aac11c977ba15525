/*
 * Runs the scenes that fill gWS with images, records and sounds before the next scene needs them.
 * Each enter() hands load() a queue of steps, which a chain of timers works off one by one. The
 * last timer only sets ready_; the frame listener sees it and calls leave(), which fades the
 * scene's images and goes to the next scene when the fade is complete.
 */
#include "scripts/loading.h"

namespace scripts {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr auto stepInterval = 500ms;
constexpr auto firstLoadingWait = 2000ms;
constexpr auto spinnerWait = 1500ms;
constexpr auto fadeOutTime = 500ms;
constexpr Effect toNextScene = Effect::fade(500ms);

constexpr auto backgroundFile = "images/loading/background_loading.png";
constexpr double dotTurn = 10; // degrees a frame
constexpr double fontSize = 12;

} // namespace

// Each timer starts once the step before it has run. Three steps and a last wait of 1500 ms thus
// run at about 0.5, 1 and 1.5 seconds, and the scene is ready at 3.
void LoadingScene::load(std::deque<Callback> steps, Duration lastWait) {
    frameListener_ = schedule.onFrame([this] {
        animate();
        // Clearing the flag makes leave() run once. The listener goes on until exit(), so the dot
        // still turns during the fade, and a flag left set would start a new fade at every frame.
        if (std::exchange(ready_, false)) leave();
    });
    runSteps(std::move(steps), lastWait);
}

void LoadingScene::runSteps(std::deque<Callback> steps, Duration lastWait) {
    if (steps.empty()) {
        schedule.after(lastWait, [this] {
            ready_ = true;
            console.print("LOAD COMPLETE");
        });
        return;
    }
    // The closure owns the remaining steps and hands them on to the next timer. It is mutable
    // because it takes the queue apart.
    schedule.after(stepInterval, [this, steps = std::move(steps), lastWait]() mutable {
        steps.front()();
        steps.pop_front();
        runSteps(std::move(steps), lastWait);
    });
}

void LoadingScene::loadMenuImages() {
    gWS.images = services.imageLoader.loadMenu();
    console.print("LOAD IMAGES");
}

void LoadingScene::loadRecords() {
    // Keeps a pointer, not a copy, so gWS sees later changes to the data.
    gWS.database = &services.database.loadData();
    console.print("LOAD DATABASE");
}

void LoadingScene::loadMenuMusic() {
    // Replaces the music alone, while LoadingGame replaces the whole set of sounds.
    gWS.sounds.hilo = services.soundLoader.loadMenu();
    console.print("LOAD SOUNDS");
}

void Loading::create() {
    const auto background = gf.createBackdrop(backgroundFile);
    chunk_ = gf.createImage("images/loading/chunk.png", {228, 343}, {0.5 * W + 2, H});
    chunk_->setReferencePoint(topCentre);
    mask_ = gf.createBackdrop("images/loading/mask.png");
    view().insert({background, chunk_, mask_});
}

void Loading::enter() {
    const auto images = [this] {
        loadMenuImages();
        raiseLavaTo(0.45);
    };
    const auto records = [this] {
        loadRecords();
        raiseLavaTo(0.35);
    };
    const auto music = [this] {
        loadMenuMusic();
        raiseLavaTo(0.25);
    };
    load({images, records, music, [this] { raiseLavaTo(0); }}, firstLoadingWait);
}

void Loading::leave() {
    const auto showMainMenu = [this] { scenes.goTo(scene::mainMenu, toNextScene); };
    schedule.tweenTo(*chunk_, {.alpha = 0, .time = fadeOutTime});
    // Starts when the lava has faded and ends a second after leave(), which is when the scene
    // changes.
    schedule.tweenTo(*mask_, {.alpha = 0, .delay = fadeOutTime, .time = fadeOutTime, .onComplete = showMainMenu});
}

// The share counts from the top, and chunk_ hangs from its top edge. At a height of 360, 0.45 puts
// the surface at 162, and 0 fills the screen.
void Loading::raiseLavaTo(double shareOfHeight) {
    chunk_->place({chunk_->x(), shareOfHeight * H});
}

void SpinnerScene::buildScreen() {
    background = gf.createBackdrop(backgroundFile);
    dot = gf.createImage("images/loading/dot.png", {26, 26}, {0.5 * W, 0.5 * H});
    text = gf.createText("Loading...", fontSize, {0.5 * W, 0.6 * H});
}

void SpinnerScene::animate() {
    Pose turned = dot->pose();
    turned.rotation += dotTurn;
    dot->animateTo(turned);
}

void SpinnerScene::fadeOutTo(const std::string& sceneName) {
    // The name is copied, because the caller's string may be gone when the fade ends.
    const auto goOn = [this, sceneName] { scenes.goTo(sceneName, toNextScene); };
    schedule.tweenTo(*dot, {.alpha = 0, .time = fadeOutTime, .onComplete = goOn});
}

LoadingGame::LoadingGame(Services& theServices) : SpinnerScene(theServices) {
    physics.start();
}

void LoadingGame::create() {
    scenes.remove(scene::mainMenu);
    scenes.remove(scene::worldMenu);
    buildScreen();
    view().insert({background, dot, text});
}

void LoadingGame::enter() {
    const auto images = [this] {
        gWS.images = services.imageLoader.loadWorld1();
        physics.pause();
    };
    const auto sounds = [this] { gWS.sounds = services.soundLoader.loadGame(); };
    // Loads nothing, and only adds another stepInterval before the last wait.
    const auto rest = [] {};
    load({images, sounds, rest}, spinnerWait);
}

void LoadingGame::leave() {
    fadeOutTo(scene::level(shared.id));
}

LoadingMenu::LoadingMenu(Services& theServices) : SpinnerScene(theServices) {
    physics.start();
}

void LoadingMenu::create() {
    scenes.removeAll();
    buildScreen();
    view().insert({background, text, dot});
}

void LoadingMenu::enter() {
    const auto rest = [] {};
    load({[this] { loadMenuImages(); }, [this] { loadRecords(); }, [this] { loadMenuMusic(); }, rest}, spinnerWait);
}

void LoadingMenu::leave() {
    shared.from = Origin::game;
    fadeOutTo(scene::worldMenu);
}

} // namespace scripts
