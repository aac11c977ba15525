#pragma once

#include <array>
#include <vector>

#include "routes/attempt.h"

namespace tools {

/// Tells how far the hero still has to go round the platforms, by way of the stars that he lacks, to the door. It knows
/// nothing of hazards or of gravity.
class Guide {
public:
    Guide(const Course& course, engine::Size content);

    double wayToGo(engine::Point from, Stars collected) const { return fields_[collected.to_ulong()][cellAt(from)]; }

private:
    using Field = std::vector<double>; ///< the way to go from each cell of a grid

    std::size_t cellAt(engine::Point point) const;
    engine::Point centreOf(std::size_t cell) const;
    void spread(Field& field, const std::vector<bool>& blocked) const;

    int columns_;
    int rows_;
    std::array<Field, 1U << scripts::starCount> fields_; ///< one for each set of collected stars
};

} // namespace tools
