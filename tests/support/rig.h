/*
 * Gives tests an engine on null devices that moves only when they run its frames, and helpers to
 * compare points and to collect printed lines and noted callbacks.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/drawables.h"
#include "engine/engine.h"
#include "windowless/null_devices.h"

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

namespace engine {

inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

} // namespace engine

MATCHER_P2(IsAt, x, y, "") {
    return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3;
}

/// The lines that have been printed to `console` since the last call.
inline Lines takeLines(std::stringstream& console) {
    Lines lines;
    for (std::string line; std::getline(console, line);) lines.push_back(line);
    // Reading to the end leaves the stream in a failed state, in which later printing would be
    // lost; a fresh stream clears both the state and the text.
    console = {};
    return lines;
}

/// An engine with nothing in it, on a screen of 480 x 320.
class Rig : public testing::Test {
protected:
    void wait(engine::Duration time) {
        // Part of a frame counts as a whole one, so 1 ms still runs a frame.
        for (auto left = std::chrono::ceil<engine::Frames>(time).count(); left > 0; --left) engine.runFrame();
    }

    void tick(int frames = 1) { wait(engine::Frames{frames}); }

    void tap(engine::Point point) {
        engine.touches.post(1, engine::TouchPhase::began, point);
        engine.touches.post(1, engine::TouchPhase::ended, point);
        tick();
    }

    engine::Handle<engine::Rectangle> square(engine::Point place = {}, double side = 20) {
        auto object = engine.stage.make<engine::Rectangle>(engine::Size{side, side});
        object->place(place);
        return object;
    }

    /// A callback that notes `what` in the log.
    engine::Callback note(std::string what) {
        // The callback holds a pointer to the rig and must not run after it is gone.
        return [this, what] { log.push_back(what); };
    }

    Lines takeLog() { return std::exchange(log, {}); }

    Lines log;
    tools::NullDevices devices;
    std::stringstream console;
    // Declared after the devices and the console it is given, so that it is built after them and
    // destroyed before them.
    engine::Engine engine{devices.withConsole(console), {480, 320}};
    engine::Schedule schedule{engine};
};
