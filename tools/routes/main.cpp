// Finds taps that win one level with three stars, by a beam search over "left, right or wait" on the real level.

#include <algorithm>
#include <iostream>
#include <set>
#include <tuple>

#include "command_line.h"
#include "routes/guide.h"

namespace {

using namespace tools;
using Beam = std::vector<std::unique_ptr<Attempt>>;

constexpr int longestRoute = 30 * 30 / Attempt::framesPerMove; // moves: half a minute
constexpr std::size_t narrowestBeam = 40;
constexpr std::size_t widestBeam = 2560;

constexpr double lookAhead = 4;   // frames of the present speed by which an attempt is also judged
constexpr double bounceCost = 60; // units of way; a bounce magnifies small differences

// So that the beam stays varied, it keeps only the best of the attempts that are this alike.
constexpr double likePlaces = 14; // units
constexpr double likeSpeeds = 3;  // units a frame

double costOf(const Attempt& attempt, const Guide& guide) {
    const double now = guide.wayToGo(attempt.position(), attempt.stars());
    const engine::Point velocity = attempt.velocity();
    const double soon = guide.wayToGo(attempt.position() + velocity * lookAhead, attempt.stars());
    const double reach = std::hypot(velocity.x, velocity.y) * lookAhead;
    return (now + std::min(soon, now + 2 * reach)) / 2 + bounceCost * attempt.bounces();
}

auto likenessOf(const Attempt& attempt) {
    const engine::Point place = attempt.position() * (1 / likePlaces);
    const engine::Point speed = attempt.velocity() * (1 / likeSpeeds);
    return std::tuple(attempt.stars().to_ulong(), std::lround(place.x), std::lround(place.y), std::lround(speed.x),
                      std::lround(speed.y));
}

Beam movesFrom(Beam beam) {
    Beam next;
    for (auto& attempt : beam) {
        next.emplace_back(attempt->fork())->move('L');
        next.emplace_back(attempt->fork())->move('R');
        next.emplace_back(std::move(attempt))->move(std::nullopt);
    }
    std::erase_if(next, [](const auto& attempt) { return attempt->state() == Attempt::State::lost; });
    return next;
}

Beam bestOf(Beam beam, std::size_t width, const Guide& guide) {
    std::ranges::stable_sort(beam, {}, [&](const auto& attempt) { return costOf(*attempt, guide); });
    Beam best;
    std::set<decltype(likenessOf(*beam.front()))> seen;
    for (auto& attempt : beam) {
        if (best.size() < width && seen.insert(likenessOf(*attempt)).second) best.push_back(std::move(attempt));
    }
    return best;
}

std::optional<Route> search(int level, engine::Size content, std::size_t width) {
    Beam beam;
    const Attempt& first = *beam.emplace_back(std::make_unique<Attempt>(level, content));
    const Guide guide(first.course(), content);

    for (int move = 0; move < longestRoute && !beam.empty(); ++move) {
        beam = bestOf(movesFrom(std::move(beam)), width, guide);
        const auto winner = std::ranges::find(beam, Attempt::State::won, &Attempt::state);
        if (winner != beam.end()) return (*winner)->route();
    }
    return std::nullopt;
}

void findRoute(const game::Options& options) {
    const int level = options.contains("--level") ? game::parseNumber<int>(options.at("--level")) : 0;
    if (level < 1 || level > scripts::levelCount) throw game::UsageError("--level is needed, from 1 to 50");
    const engine::Size content = game::configureDisplay(game::deviceFrom(options)).content;

    for (std::size_t width = narrowestBeam; width <= widestBeam; width *= 2) {
        if (const auto route = search(level, content, width)) {
            std::cout << *route << '\n';
            return;
        }
    }
    throw std::runtime_error("found no route through level " + std::to_string(level));
}

} // namespace

int main(int argc, char** argv) {
    const game::Syntax syntax{"find-route --level N [--screen WxH] [--model NAME]", {"--level", "--screen", "--model"}};
    return game::runProgram(argc, argv, syntax, findRoute);
}
