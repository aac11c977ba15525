#pragma once

#include <stdexcept>

namespace engine {

/// Something without which the game cannot go on, such as an asset or a usable save file, is not to be had. The
/// message is one line for the player; the program prints it and exits with status 1.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
