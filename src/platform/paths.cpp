#include "platform/paths.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/sdl.h"

namespace platform {

std::filesystem::path resourceDirectory() {
    const auto executableFolder = ownOrFail(SDL_GetBasePath(), "Cannot find the game's own folder");
    return std::filesystem::path(executableFolder.get()) / "resources";
}

std::filesystem::path documentsDirectory(const std::string& application) {
    // An empty setting counts as none, but SDL would take it for the root folder.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && !*dataHome) unsetenv("XDG_DATA_HOME");
    return ownOrFail(SDL_GetPrefPath("", application.c_str()), "Cannot make a folder for the save file").get();
}

} // namespace platform
