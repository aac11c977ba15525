#pragma once

#include <bitset>
#include <optional>

#include "routes/route.h"
#include "windowless/bare_level.h"

namespace tools {

using Stars = std::bitset<scripts::starCount>;

/// From the rim of an object's body to a point, in content units; 0 or less within it.
double distanceTo(const engine::Node& object, engine::Point point);

/// The objects of a level that matter to a route, by what a touch of them means.
struct Course {
    Course(const engine::Stage& stage, const engine::Node& hero);

    std::vector<const engine::Node*> stars, hazards, solids;
    const engine::Node* door = nullptr;
    double heroRadius;
};

/// The real level, played tap by tap and watched. A running game cannot be copied, so `fork` plays it again.
class Attempt {
public:
    static constexpr int framesPerMove = 5; ///< six taps a second at the most

    enum class State { playing, won, lost };

    Attempt(int levelId, engine::Size content);

    /// Taps that side, or not at all, and lets the move's frames pass. Coming close to a hazard counts as lost.
    void move(std::optional<char> side);

    std::unique_ptr<Attempt> fork() const;

    const Course& course() const { return course_; }
    const Route& route() const { return route_; }
    State state() const { return state_; }
    Stars stars() const { return stars_; }
    int bounces() const { return bounces_; }
    engine::Point position() const { return level_.hero().position(); }
    engine::Point velocity() const { return position() - lastPosition_; } ///< units a frame

private:
    void tap(char side);
    void runFrame();
    void onCollision(const engine::Node& other);
    bool isNearHazard() const;

    engine::Size content_;
    BareLevel level_;
    Course course_{level_.engine().stage, level_.hero()};
    engine::Schedule schedule_{level_.engine()};
    Route route_;
    int frame_ = 0;
    State state_ = State::playing;
    Stars stars_;
    int bounces_ = 0;
    engine::Point lastPosition_;
};

} // namespace tools
