#pragma once

#include <map>
#include <string_view>

#include "engine/engine.h"
#include "platform/letterbox.h"

union SDL_Event;

namespace platform {

/// Turns the player's input into touches, which are all that the scenes see. Besides real fingers, the mouse's left
/// button is one, and so is each of the left and right arrow keys, on the shown object tagged "left" or "right".
class Fingers {
public:
    explicit Fingers(engine::Engine& engine) : engine_(engine) {}

    /// `window` is the window's size in the units of the mouse's events, which on a dense screen are not pixels.
    void handle(const SDL_Event& event, PixelSize window);

private:
    void handleKey(engine::FingerId finger, std::string_view tag, bool pressed);

    engine::Engine& engine_;
    std::map<engine::FingerId, engine::Point> keysDown_; ///< a key lifts where it came down
};

} // namespace platform
