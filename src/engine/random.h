#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The game's one source of chance. A seed gives the same draws with every standard library, which the standard's
/// distributions do not promise.
class Random {
public:
    void seed(std::uint64_t value) { generator_.seed(value); }

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) {
        const auto choices = static_cast<std::uint64_t>(high - low) + 1;
        return low + static_cast<int>(generator_() % choices);
    }

private:
    std::mt19937_64 generator_;
};

} // namespace engine
