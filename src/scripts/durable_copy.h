#pragma once

#include <filesystem>

namespace scripts {

enum class CopyOutcome { done, cannotOpenDestination, cannotRead, cannotWrite };

/// Copies a file so that, whenever the program or the machine stops, the destination is either as it was or complete:
/// the copy is written beside it, flushed to the disk and only then renamed.
CopyOutcome copyDurably(const std::filesystem::path& source, const std::filesystem::path& destination);

} // namespace scripts
