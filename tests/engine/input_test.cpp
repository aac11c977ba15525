/*
 * Feeds hand-made SDL events to platform::Fingers and checks which touches reach two listening
 * squares, then tests the frame pacer on its own. Events pass through fingers.handle() with the
 * window size and wait in the engine until tick() delivers them, so the log is read after a tick.
 */
#include <SDL.h>

#include "platform/fingers.h"
#include "platform/frame_pacer.h"
#include "platform/sdl.h"
#include "support/rig.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Two buttons in a window that is twice the content's size, with a band of 100 at each side.
class Input : public Rig {
protected:
    Input() {
        for (const auto& [name, x] : {std::pair{"left", 50.0}, {"right", 430.0}}) {
            const auto button = square({x, 240});
            // The name is set before the listeners are made, because the text given to note() is
            // built from it here.
            button->name = name;
            schedule.onTouch(*button, TouchPhase::began, note(button->name + " began"));
            schedule.onTouch(*button, TouchPhase::ended, note(button->name + " ended"));
        }
    }

    void key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        event.key.repeat = repeat;
        fingers.handle(event, window);
    }

    void click(Uint8 button, int x, int y, Uint32 mouse = 0) {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = button;
        event.button.which = mouse;
        event.button.x = x;
        event.button.y = y;
        fingers.handle(event, window);
    }

    platform::PixelSize window{1160, 640};
    platform::Fingers fingers{engine};
};

TEST_F(Input, TheArrowKeysAreFingersOnTheTaggedObjectsWithoutRepeat) {
    key(SDL_KEYDOWN, SDLK_LEFT);
    key(SDL_KEYDOWN, SDLK_LEFT, 1);
    // The repeated press before this and the up arrow after it leave no line in the log.
    key(SDL_KEYDOWN, SDLK_RIGHT);
    key(SDL_KEYDOWN, SDLK_UP);
    key(SDL_KEYUP, SDLK_LEFT);
    tick();
    EXPECT_THAT(log, ElementsAre("left began", "right began", "left ended"));
}

TEST_F(Input, TheLeftMouseButtonAndRealFingersTouchThroughTheLetterboxOnceEach) {
    // The dummy driver lets the video subsystem start without a display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const platform::Subsystem video(SDL_INIT_VIDEO); // keeps the list of touch screens

    click(SDL_BUTTON_RIGHT, 200, 480);
    // The window is twice the content's size with a band of 100, so x = (200 - 100) / 2 = 50 and y
    // = 480 / 2 = 240, the middle of the left square.
    click(SDL_BUTTON_LEFT, 200, 480);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL gives finger positions as fractions of the window, so this is pixel (960, 480), or (430,
    // 240) in the content.
    finger.tfinger.x = 960.0F / 1160;
    finger.tfinger.y = 0.75F;
    fingers.handle(finger, window);
    // SDL also reports a touch as a mouse click with this id. Taking it as well would log "right
    // began" twice.
    click(SDL_BUTTON_LEFT, 960, 480, SDL_TOUCH_MOUSEID);
    tick();
    EXPECT_THAT(log, ElementsAre("left began", "right began"));
}

TEST(Pacing, GivesThirtyFramesASecondAtAnyDisplayRateAndOnlyAFewAfterAStall) {
    platform::FramePacer pacer;
    int frames = 0;
    for (int i = 0; i < 1250; ++i) frames += pacer.framesDue(8ms);
    // 1250 steps of 8 ms are 10 s, which is 300 frames with nothing left over, so the next check
    // starts from zero.
    EXPECT_EQ(frames, 300);

    EXPECT_EQ(pacer.framesDue(25ms), 0);
    // A frame lasts 33.3 ms, and 25 ms is 0.75 of it.
    EXPECT_DOUBLE_EQ(pacer.blend(), 0.75);
    EXPECT_EQ(pacer.framesDue(1h), 4);
    // The rest of the hour is dropped, not saved up, or this call would owe frames too.
    EXPECT_EQ(pacer.framesDue(1ms), 0);
}

} // namespace
