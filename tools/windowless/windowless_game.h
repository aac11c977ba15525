#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "config.h"
#include "game.h"
#include "platform/offscreen.h"
#include "platform/speakers.h"

namespace tools {

/// An image, sprite or text as the player sees it.
struct Shown {
    enum class Kind { image, text };

    Kind kind;
    std::string content; ///< the image's file, or the text
    engine::Pose pose;   ///< on the screen
    engine::Handle<engine::Node> object;
};

/// The real game on a virtual clock, with no window and no sound: it runs a frame whenever it is told to.
class WindowlessGame {
public:
    struct Setup {
        scripts::Directories directories;
        game::Device device{};
        std::uint64_t seed = 0;
    };

    WindowlessGame(const Setup& setup, std::ostream& console);

    engine::Engine& engine() { return game_.engine; }
    platform::Offscreen& screen() { return screen_; }

    void tick(std::int64_t frames = 1);

    /// Runs frames until one in which that scene's enter stage runs. False if none of the next 1000 is.
    bool await(const std::string& scene);

    /// Lowest first.
    std::vector<Shown> shown() const;

private:
    engine::DisplaySettings display_;
    platform::Offscreen screen_;
    platform::Speakers speakers_;
    game::Game game_;
};

} // namespace tools
