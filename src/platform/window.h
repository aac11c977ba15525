#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "platform/fingers.h"
#include "platform/painter.h"

namespace platform {

/// The resizable window, and the loop that runs an engine in it: game frames at their fixed rate, pictures at the
/// display's own.
class Window {
public:
    /// Opens at `size`, or smaller if the desktop has no room for that. Throws `engine::Failure` if there is no
    /// display.
    Window(const std::string& title, PixelSize size, const engine::DisplaySettings& display,
           const std::filesystem::path& resources);

    Painter& painter() { return painter_; }
    SDL_Renderer& renderer() { return *renderer_; }

    /// Shows the stage `blend` (0 to 1) of the way from its previous frame to the present one.
    void show(const engine::Stage& stage, double blend);

    /// Runs until the window is closed or SIGINT or SIGTERM arrives, and then raises the application's exit.
    void run(engine::Engine& engine);

private:
    /// SDL's video subsystem, on a real display.
    class Video {
    public:
        Video();

    private:
        Subsystem subsystem_;
    };

    bool takeEvents(Fingers& fingers);
    bool isMinimised() const;
    std::chrono::nanoseconds shortestPicture() const;

    Video video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> renderer_;
    Painter painter_;
};

} // namespace platform
