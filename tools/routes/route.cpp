/*
 * Posts taps to the engine and turns routes into text and back. What `operator<<` writes as a
 * line, `recordedRoute` can read.
 */
#include "routes/route.h"

#include <fstream>
#include <sstream>

#include "scripts/vocabulary.h"

namespace tools {

void Tap::post(engine::Engine& engine) const {
    const auto button = engine.stage.locate(side == 'L' ? scripts::tag::left : scripts::tag::right);
    // With no such button on the stage, the tap is dropped without a word.
    if (!button) return;
    engine.touches.post(0, engine::TouchPhase::began, *button);
    engine.touches.post(0, engine::TouchPhase::ended, *button);
}

std::ostream& operator<<(std::ostream& out, const Route& route) {
    out << route.level;
    for (const Tap& tap : route.taps) out << ' ' << tap.frame << tap.side;
    return out;
}

Route recordedRoute(int level) {
    std::ifstream file(CAMPAIGN_FILE);
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        Route route;
        words >> route.level;
        // Reading a number stops at the letter, so "13R" gives 13 and then 'R'. The loop ends with
        // the line's last tap.
        for (Tap tap; words >> tap.frame >> tap.side;) route.taps.push_back(tap);
        if (route.level == level) return route;
    }
    throw std::runtime_error("no route is recorded for level " + std::to_string(level));
}

} // namespace tools
