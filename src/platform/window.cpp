#include "platform/window.h"

#include <SDL.h>
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <csignal>
#include <string_view>
#include <thread>

#include "engine/failure.h"
#include "platform/frame_pacer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using RealTime = std::chrono::steady_clock;

constexpr int assumedRefreshRate = 60; // Hz, where the display does not tell

/// The loop's own limit lies a little above the display's rate, so that vertical sync sets the pace wherever it works.
constexpr auto syncMargin = 1ms;

/// Left to itself, glibc's allocator takes to serving even a full-screen image from its heap, which then fragments and
/// grows with every scene. With a fixed threshold such a block goes back to the system when it is freed.
void keepLargeBlocksOffTheHeap() {
#ifdef M_MMAP_THRESHOLD
    constexpr int largeBlock = 1 << 20; // bytes
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

/// Readies the process for SDL's video subsystem, and gives that subsystem's flag.
std::uint32_t prepareVideo() {
    // SDL turns these two into a quit event, but leaves them alone if they were inherited as ignored.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"); // or the whole desktop may lose its compositing
    keepLargeBlocksOffTheHeap();
    return SDL_INIT_VIDEO;
}

/// Without a display SDL falls back on a driver that shows nothing, which is fine only if it was asked for.
bool fellBackOnNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// If a window of `size` does not fit on the desktop with its title bar and borders, shrinks it in shape until it does.
void fitOnDesktop(SDL_Window& window, PixelSize size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(&window), &desktop) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_PumpEvents(); // which is how SDL learns of the borders
    SDL_GetWindowBordersSize(&window, &top, &left, &bottom, &right);
    const SDL_Rect room{desktop.x + left, desktop.y + top, desktop.w - left - right, desktop.h - top - bottom};

    const double scale = std::min(1.0 * room.w / size.width, 1.0 * room.h / size.height);
    if (scale >= 1) return;
    const int width = static_cast<int>(std::lround(size.width * scale));
    const int height = static_cast<int>(std::lround(size.height * scale));
    SDL_SetWindowSize(&window, width, height);
    SDL_SetWindowPosition(&window, room.x + (room.w - width) / 2, room.y + (room.h - height) / 2);
}

} // namespace

Window::Video::Video() : subsystem_(prepareVideo()) {
    if (!subsystem_.isRunning() || fellBackOnNothing()) {
        throw engine::Failure(
            "No display to open a window on: start the game from a graphical desktop, or set DISPLAY.");
    }
}

Window::Window(const std::string& title, PixelSize size, const engine::DisplaySettings& display,
               const std::filesystem::path& resources)
    : window_(ownOrFail(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                         size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                        "Cannot open a window")),
      renderer_(
          ownOrFail(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "Cannot draw in the window")),
      painter_(*renderer_, display, resources, Decoding::whenLoaded) {
    fitOnDesktop(*window_, size);
}

void Window::show(const engine::Stage& stage, double blend) {
    painter_.paint(stage, blend);
    SDL_RenderPresent(renderer_.get());
}

void Window::run(engine::Engine& engine) {
    Fingers fingers(engine);
    FramePacer pacer;
    auto lastTime = RealTime::now();

    while (takeEvents(fingers)) {
        const auto now = RealTime::now();
        for (int due = pacer.framesDue(now - lastTime); due > 0; --due) engine.runFrame();
        lastTime = now;

        if (isMinimised()) {
            std::this_thread::sleep_for(engine::Frames{1});
        } else {
            show(engine.stage, pacer.blend());
            std::this_thread::sleep_until(now + shortestPicture());
        }
    }
    engine.raiseApplicationExit();
}

/// Passes the waiting input on. False once the application is told to quit.
bool Window::takeEvents(Fingers& fingers) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return false;
        PixelSize size;
        SDL_GetWindowSize(window_.get(), &size.width, &size.height);
        fingers.handle(event, size);
    }
    return true;
}

bool Window::isMinimised() const {
    return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

std::chrono::nanoseconds Window::shortestPicture() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return std::chrono::nanoseconds(1s) / (mode.refresh_rate > 0 ? mode.refresh_rate : assumedRefreshRate) - syncMargin;
}

} // namespace platform
