/*
 * Translates SDL events into touches for the engine. `handle` sorts the events by type and drops
 * those that would count twice or don't belong to the screen; fingers and the mouse then go
 * through `post`, which converts window positions to content units. Keys go through `handleKey`,
 * which already has a place in content units and remembers it until the key is released.
 */
#include "platform/fingers.h"

#include <SDL.h>

namespace platform {
namespace {

using engine::TouchPhase;

// Real fingers are numbered from 0.
constexpr engine::FingerId mouseFinger = -1;
// Negative numbers keep the mouse and the keys apart from real fingers, and from each other, when
// several are down at once.
constexpr engine::FingerId leftKeyFinger = -2;
constexpr engine::FingerId rightKeyFinger = -3;

TouchPhase phaseOf(bool pressed) {
    return pressed ? TouchPhase::began : TouchPhase::ended;
}

} // namespace

void Fingers::handle(const SDL_Event& event, PixelSize window) {
    const auto post = [&](engine::FingerId finger, bool pressed, double x, double y) {
        // The letterbox is worked out anew for each event, so a resized window needs no further
        // care.
        engine_.touches.post(finger, phaseOf(pressed), Letterbox(engine_.content, window).toContent({x, y}));
    };

    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
        // A trackpad reports fingers too, but they are not on the screen.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) break;
        // SDL gives finger positions as fractions of the window, so 0.5 in a window 800 wide
        // becomes 400.
        post(event.tfinger.fingerId, event.type == SDL_FINGERDOWN, event.tfinger.x * window.width,
             event.tfinger.y * window.height);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL repeats a real finger as a mouse.
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
        post(mouseFinger, event.type == SDL_MOUSEBUTTONDOWN, event.button.x, event.button.y);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key repeats its down event, which would begin the same touch again.
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_LEFT) handleKey(leftKeyFinger, "left", event.type == SDL_KEYDOWN);
        if (event.key.keysym.sym == SDLK_RIGHT) handleKey(rightKeyFinger, "right", event.type == SDL_KEYDOWN);
        break;
    default: break;
    }
}

void Fingers::handleKey(engine::FingerId finger, std::string_view tag, bool pressed) {
    if (!pressed) {
        // If the press found no object, nothing was stored and `extract` comes back empty, so no
        // touch ends that never began.
        if (const auto key = keysDown_.extract(finger)) engine_.touches.post(finger, TouchPhase::ended, key.mapped());
    } else if (const auto place = engine_.stage.locate(tag)) {
        keysDown_[finger] = *place;
        engine_.touches.post(finger, TouchPhase::began, *place);
    }
}

} // namespace platform
