/*
 * Checks the content size and notification types chosen for a table of devices, with rows placed
 * on both sides of the rules' limits.
 */
#include "config.h"

#include <gtest/gtest.h>

namespace {

TEST(Display, TheFirstRuleThatHoldsChoosesTheContentSize) {
    struct Case {
        game::Device device;
        engine::Size content;
        bool notifications = true;
    };
    // The model outweighs the screen for an iPad, but must begin with exactly that text: "ipad"
    // and "my iPad" are judged by their screens. The pairs 960 and 961, and 1720 and 1721, differ
    // by one unit of width and get different sizes.
    const Case cases[] = {
        {{"iPad", {2048, 1536}}, {480, 360}},
        {{"iPad Pro", {1920, 1080}}, {480, 360}},
        {{"iPhone", {961, 640}}, {568, 320}},
        {{"iPhone", {960, 640}}, {480, 320}},
        {{"iPa", {960, 320}}, {480, 320}},
        {{"ipad", {1721, 1000}}, {570, 320}, false},
        {{"my iPad", {1720, 1000}}, {512, 320}},
        {{"", {1024, 768}}, {512, 320}},
        {{}, {570, 320}, false},
    };
    for (const auto& [device, content, notifications] : cases) {
        const engine::DisplaySettings display = game::configureDisplay(device);
        EXPECT_EQ(display.content, content) << device.model << ' ' << device.screen.width;
        EXPECT_EQ(display.notificationTypes.size(), notifications ? 3U : 0U) << device.model;
    }
}

} // namespace
