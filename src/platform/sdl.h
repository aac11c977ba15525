#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

/// Frees SDL's objects.
struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
    void operator()(char* text) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Throws an `engine::Failure` that says what could not be done, and SDL's reason.
[[noreturn]] void failWithSdlError(const std::string& what);

/// Takes ownership of what an SDL function has made, or fails with `what` if it has made nothing.
template <class T>
SdlPtr<T> ownOrFail(T* made, const std::string& what) {
    if (!made) failWithSdlError(what);
    return SdlPtr<T>(made);
}

/// Keeps one of SDL's subsystems running, if it could be started. SDL counts the users of each.
class Subsystem {
public:
    explicit Subsystem(std::uint32_t flag);
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem();

    bool isRunning() const { return running_; }

private:
    std::uint32_t flag_;
    bool running_ = false;
};

/// Discards standard error while it lives. The libraries beneath SDL complain there at length, about every driver that
/// is merely tried and every file that is damaged, where the player needs one plain line.
class QuietLibraries {
public:
    QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;
    ~QuietLibraries();

private:
    int standardError_;
};

} // namespace platform
