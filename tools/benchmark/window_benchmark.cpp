#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "benchmark/measure.h"
#include "benchmark/windowed_game.h"
#include "windowless/bare_level.h"

namespace {

using namespace std::chrono_literals;
using tools::WindowedGame;

/// How many images have their reference point on the screen.
int imagesInSight(const engine::Engine& engine) {
    const engine::Box screen{0, 0, engine.content.width, engine.content.height};
    int count = 0;
    engine.stage.forEachShown([&](const engine::Node& object, const engine::Pose& pose) {
        if (dynamic_cast<const engine::Image*>(&object) && screen.contains(pose.position)) ++count;
    });
    return count;
}

/// The time from a level's entry to the first frame, after the fade, that has the most images in sight.
engine::Frames busiestFrame(int levelId, engine::Size content) {
    tools::BareLevel level(levelId, content, tools::routeSeed);
    engine::Frames busiest{};
    int most = 0;
    for (engine::Frames time{}; time < 20s; ++time, level.engine().runFrame()) {
        const int count = imagesInSight(level.engine());
        if (level.engine().scenes.isChanging() || count <= most) continue;
        most = count;
        busiest = time;
    }
    return busiest;
}

/// Reading a pixel back makes the renderer finish what it has been asked to draw.
Uint32 pixelAt(SDL_Renderer& renderer, int x, int y) {
    const SDL_Rect place{x, y, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(&renderer, &place, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    return pixel;
}

/// Drawing a level's busiest frame at 1280 x 720, against drawing one full-screen texture with the same renderer.
void drawing(benchmark::State& state) {
    const int level = static_cast<int>(state.range());
    WindowedGame game(level);
    for (auto left = busiestFrame(level, game.engine().content).count(); left > 0; --left) game.engine().runFrame();
    state.counters["images"] = imagesInSight(game.engine());

    SDL_Renderer& renderer = game.window().renderer();
    const auto file = platform::resourceDirectory() / "images/bg_4@2x.png";
    const auto texture = platform::ownOrFail(IMG_LoadTexture(&renderer, file.c_str()), "Cannot load a background");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);

    tools::SideBySide times;
    for ([[maybe_unused]] auto iteration : state) {
        times.measure(
            [&] {
                game.window().painter().paint(game.engine().stage, 0.5);
                pixelAt(renderer, 0, 0);
            },
            [&] {
                SDL_RenderClear(&renderer);
                SDL_RenderCopy(&renderer, texture.get(), nullptr, nullptr);
                pixelAt(renderer, 0, 0);
            });
    }
    times.report(state);
}

BENCHMARK(drawing)->Arg(35)->Arg(50)->Iterations(300)->Unit(benchmark::kMillisecond);

/// How many times this thread has asked the system to read, as Linux counts it.
long readCalls() {
    std::ifstream accounts("/proc/thread-self/io");
    long count = 0;
    for (std::string name; accounts >> name >> count;) {
        if (name == "syscr:") return count;
    }
    throw std::runtime_error("the system does not count reads");
}

/// Files read, and images or lines of text made into textures, while a level is won and every frame drawn. The frame in
/// which play stops at the door is left out, since it saves.
void loadingDuringPlay(benchmark::State& state) {
    const int level = static_cast<int>(state.range());
    WindowedGame game(level);
    platform::Painter& painter = game.window().painter();
    const auto isPlayRunning = [&] { return game.engine().physics.listenerCount() > 0; };

    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t textures = painter.texturesMade();
        long reads = 0;
        const auto runFrame = [&] {
            const long first = readCalls();
            const long second = readCalls(); // asking is itself a read
            game.engine().runFrame();
            painter.paint(game.engine().stage, 1);
            if (isPlayRunning()) reads += readCalls() - second - (second - first);
            SDL_RenderPresent(&game.window().renderer());
        };
        tools::playRoute(game.engine(), level, runFrame);
        while (isPlayRunning()) runFrame();
        state.counters["reads"] = static_cast<double>(reads);
        state.counters["new_textures"] = static_cast<double>(painter.texturesMade() - textures);
        game.await(scripts::scene::scoreMenu);
    }
}

BENCHMARK(loadingDuringPlay)->Arg(35)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
