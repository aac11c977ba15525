#pragma once

#include <ostream>

namespace engine {

/// The game's log: plain lines, each flushed at once so that whoever reads them can follow the game.
class Console {
public:
    explicit Console(std::ostream& out) : out_(out) {}

    template <class... Pieces>
    void print(const Pieces&... pieces) {
        (out_ << ... << pieces) << std::endl;
    }

private:
    std::ostream& out_;
};

} // namespace engine
