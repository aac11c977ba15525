/*
 * Starts from general settings and then overrides the content size by the model's prefix or, for
 * other models, by the screen's shape.
 */
#include "config.h"

namespace game {
namespace {

constexpr int longestSmallPhone = 960; // pixels
constexpr int widestUsualShape = 172;  // the long side, in hundredths of the short one

} // namespace

engine::DisplaySettings configureDisplay(const Device& device) {
    const auto [longSide, shortSide] = device.screen;
    engine::DisplaySettings display{.content = {512, 320},
                                    .imageVariants = {{"@2x", 1.5}, {"@4x", 3}},
                                    .notificationTypes = {"badge", "sound", "alert"}};

    // "iPad" also begins with "iP", so this test has to come before the wider one.
    if (device.model.starts_with("iPad")) {
        display.content = {480, 360};
    } else if (device.model.starts_with("iP")) {
        display.content = longSide > longestSmallPhone ? engine::Size{568, 320} : engine::Size{480, 320};
    } else if (100 * longSide > widestUsualShape * shortSide) {
        // A 1280x720 screen gets here, since 128000 is more than 172 * 720 = 123840.
        display.content = {570, 320};
        display.notificationTypes.clear();
    }
    return display;
}

} // namespace game
