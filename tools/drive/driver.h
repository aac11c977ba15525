#pragma once

#include <string>

#include "windowless/windowless_game.h"

namespace tools {

/// Carries out one line of `drive`'s input, and gives the answer: one line of JSON. Throws `game::UsageError` for a bad
/// command and for an `await` that runs out.
std::string obey(WindowlessGame& game, const std::string& line);

} // namespace tools
