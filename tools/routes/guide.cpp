/*
 * Works out, for each set of collected stars, the length of the way to the door from each cell of
 * a grid. A field starts from the cells where the hero would touch a star he lacks, valued at what
 * remains once he has it, or from the door when he has them all. `spread` then carries those
 * values to the other cells. Afterwards a query is a mere look-up.
 */
#include "routes/guide.h"

#include <algorithm>
#include <queue>

namespace tools {
namespace {

constexpr double cellSize = 3; // units
constexpr double unreachable = 1e6;
constexpr double blockedToll = 30; // how many times longer a way counts where the hero does not fit

} // namespace

Guide::Guide(const Course& course, engine::Size content)
    : columns_(static_cast<int>(content.width / cellSize)), rows_(static_cast<int>(content.height / cellSize)) {
    const std::size_t cells = static_cast<std::size_t>(columns_) * rows_;

    // From all stars down to none, since each field leads to those with one star more.
    for (std::size_t set = fields_.size(); set-- > 0;) {
        const Stars collected(set);
        Field field(cells, unreachable);
        std::vector<bool> blocked(cells);
        for (std::size_t cell = 0; cell < cells; ++cell) {
            const auto touches = [&](const engine::Node* it) {
                // The cell's centre stands for the hero's centre, so he touches whatever is nearer
                // than his radius.
                return distanceTo(*it, centreOf(cell)) < course.heroRadius;
            };
            // Until all stars are collected the door is an obstacle, as reaching it early loses
            // the level.
            blocked[cell] = std::ranges::any_of(course.solids, touches) || (!collected.all() && touches(course.door));
            if (blocked[cell]) continue;

            if (collected.all() && touches(course.door)) field[cell] = 0;
            for (std::size_t star = 0; star < collected.size(); ++star) {
                if (collected[star] || !touches(course.stars[star])) continue;
                // Adding a star makes the set's number larger, so that field is already filled:
                // set 1 with star 1 added reads field 3. If stars overlap, the shorter remaining
                // way counts.
                field[cell] = std::min(field[cell], fields_[Stars(set).set(star).to_ulong()][cell]);
            }
        }
        spread(field, blocked);
        fields_[set] = std::move(field);
    }
}

std::size_t Guide::cellAt(engine::Point point) const {
    // Points off the grid take the nearest edge cell. Cells are numbered row by row.
    return std::clamp(static_cast<int>(point.y / cellSize), 0, rows_ - 1) * columns_ +
           std::clamp(static_cast<int>(point.x / cellSize), 0, columns_ - 1);
}

engine::Point Guide::centreOf(std::size_t cell) const {
    // With 4 columns, cell 6 is row 1, column 2, and its centre is at (7.5, 4.5).
    const auto [row, column] = std::div(static_cast<int>(cell), columns_);
    return engine::Point{column + 0.5, row + 0.5} * cellSize;
}

/// Dijkstra's algorithm, outwards from the cells that have a value.
void Guide::spread(Field& field, const std::vector<bool>& blocked) const {
    using Visit = std::pair<double, std::size_t>;
    std::priority_queue<Visit, std::vector<Visit>, std::greater<>> queue;
    for (std::size_t cell = 0; cell < field.size(); ++cell) {
        if (field[cell] < unreachable) queue.emplace(field[cell], cell);
    }
    while (!queue.empty()) {
        const auto [way, cell] = queue.top();
        queue.pop();
        // The queue cannot lower an entry, so a cell may be in it several times; the outdated ones
        // are dropped here.
        if (way > field[cell]) continue;
        for (const double dx : {-cellSize, 0.0, cellSize}) {
            for (const double dy : {-cellSize, 0.0, cellSize}) {
                const std::size_t next = cellAt(centreOf(cell) + engine::Point{dx, dy});
                // A straight step costs 3, or 90 into a blocked cell. Blocked cells thus still get
                // a value, which a hero close to a platform needs.
                const double longer = way + std::hypot(dx, dy) * (blocked[next] ? blockedToll : 1);
                if (longer < field[next]) queue.emplace(field[next] = longer, next);
            }
        }
    }
}

} // namespace tools
