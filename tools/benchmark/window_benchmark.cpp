#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "benchmark/measure.h"
#include "benchmark/windowed_game.h"

namespace {

using namespace std::chrono_literals;
using tools::WindowedGame;

void enterLevel(WindowedGame& game, int level) {
    engine::Engine& engine = game.engine();
    engine.scenes.goTo(scripts::scene::level(level), engine::Effect::fade(500ms));
    while (engine.scenes.current() != scripts::scene::level(level)) engine.runFrame();
    game.window().show(engine.stage, 1);
}

/// Reading a pixel back makes the renderer finish what it has been asked to draw.
Uint32 pixelAt(SDL_Renderer& renderer, int x, int y) {
    const SDL_Rect place{x, y, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(&renderer, &place, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    return pixel;
}

/// Drawing a level at 1280 x 720, against drawing one full-screen texture with the same renderer.
void drawing(benchmark::State& state) {
    WindowedGame game;
    enterLevel(game, static_cast<int>(state.range()));
    for (int frame = 0; frame < 20; ++frame) game.engine().runFrame();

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

/// Files read, and images or lines of text made into textures, while a level is played and drawn.
void loadingDuringPlay(benchmark::State& state) {
    const int level = static_cast<int>(state.range());
    WindowedGame game;
    enterLevel(game, level);
    platform::Painter& painter = game.window().painter();

    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t textures = painter.textureCount();
        long reads = 0;
        tools::playRoute(game.engine(), level, [&] {
            const long first = readCalls();
            const long second = readCalls(); // asking is itself a read
            game.engine().runFrame();
            painter.paint(game.engine().stage, 1);
            reads += readCalls() - second - (second - first);
            SDL_RenderPresent(&game.window().renderer());
        });
        state.counters["reads"] = static_cast<double>(reads);
        state.counters["new_textures"] = static_cast<double>(painter.textureCount() - textures);
    }
}

BENCHMARK(loadingDuringPlay)->Arg(35)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Game frames from a finger's touch until its button looks pressed.
void tapToScreen(benchmark::State& state) {
    WindowedGame game;
    enterLevel(game, 2);
    while (game.engine().scenes.isChanging()) game.engine().runFrame();
    const auto look = [&] {
        game.window().painter().paint(game.engine().stage, 0);
        return pixelAt(game.window().renderer(), 128, 584);
    };

    for ([[maybe_unused]] auto iteration : state) {
        const Uint32 idle = look();
        game.engine().touches.post(0, engine::TouchPhase::began, game.engine().stage.locate("left").value());
        int frames = 0;
        for (; look() == idle && frames < 100; ++frames) game.engine().runFrame();
        state.counters["frames"] = frames;
    }
}

BENCHMARK(tapToScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
