/*
 * Ties SDL's C resources to C++ lifetimes through deleters and scope guards. Starting a subsystem
 * is muted by the guard for standard error, and a failed start is recorded, not thrown. Failures
 * passed to failWithSdlError become exceptions that carry SDL's message.
 */
#include "platform/sdl.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/failure.h"

namespace platform {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void SdlDeleter::operator()(char* text) const {
    SDL_free(text);
}

void failWithSdlError(const std::string& what) {
    throw engine::Failure(what + ": " + SDL_GetError());
}

Subsystem::Subsystem(std::uint32_t flag) : flag_(flag) {
    const QuietLibraries quiet;
    running_ = SDL_InitSubSystem(flag_) == 0;
}

Subsystem::~Subsystem() {
    // SDL counts successful starts only, so a failed one has nothing to give back.
    if (running_) SDL_QuitSubSystem(flag_);
}

QuietLibraries::QuietLibraries() : standardError_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    // Without a saved copy there would be no way back, so standard error is then left alone.
    if (standardError_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietLibraries::~QuietLibraries() {
    if (standardError_ < 0) return;
    dup2(standardError_, STDERR_FILENO);
    close(standardError_);
}

} // namespace platform
