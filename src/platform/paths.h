#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// The folder `resources` beside the executable, whatever the working directory.
std::filesystem::path resourceDirectory();

/// The application's folder in the user's data folder; made if it is not there yet.
std::filesystem::path documentsDirectory(const std::string& application);

} // namespace platform
