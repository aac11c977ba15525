#pragma once

#include <string>

#include "engine/display_settings.h"
#include "platform/letterbox.h"

namespace game {

/// What is known of the device. On a desktop these values, or the command line, stand in for it.
struct Device {
    std::string model = "desktop";
    platform::PixelSize screen{1280, 720}; ///< in landscape
};

/// Chooses the content size, on which every position in the game is laid out, by the device's model and shape.
engine::DisplaySettings configureDisplay(const Device& device);

} // namespace game
