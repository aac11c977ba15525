#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmark/measure.h"
#include "platform/paths.h"
#include "windowless/folder.h"

namespace {

enum class Until { firstFrame, end };

/// Runs one of the programs beside this one with an empty data folder, and gives its peak memory in megabytes.
double run(const char* name, Until until) {
    const std::filesystem::path build = platform::resourceDirectory().parent_path();
    const tools::Folder data;

    const pid_t child = fork();
    if (child == 0) {
        setenv("XDG_DATA_HOME", data.path().c_str(), 1);
        if (until == Until::firstFrame) setenv("LD_PRELOAD", (build / "first-frame.so").c_str(), 1);
        execl((build / name).c_str(), name, nullptr);
        _exit(1);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0 || status != 0) throw std::runtime_error(name + std::string(" failed"));
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// From the launch to the first frame, against a bare SDL window.
void launch(benchmark::State& state) {
    tools::SideBySide times;
    for ([[maybe_unused]] auto iteration : state) {
        times.measure([] { run("zandrove-kelmorin", Until::firstFrame); },
                      [] { run("bare-window", Until::firstFrame); });
    }
    times.report(state);
}

BENCHMARK(launch)->Iterations(20)->Unit(benchmark::kMillisecond);

/// Peak memory over the whole campaign, against a bare SDL window. A child's peak starts from its parent's size, so
/// this must run before the benchmarks that open windows of their own.
void peakMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const double game = run("world-tour", Until::end);
        const double bare = run("bare-window", Until::end);
        state.counters = {{"game_MB", game}, {"bare_MB", bare}, {"above_MB", game - bare}};
    }
}

BENCHMARK(peakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
