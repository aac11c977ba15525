#pragma once

#include <array>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "scripts/gf.h"
#include "scripts/vocabulary.h"

/// The words in which a level is written. Lengths are in content units, in the level's view.
namespace levels {

using engine::Point;

/// One of a level's plain platforms; they are numbered from 1.
struct OnPlatform {
    int number = 0;
};

constexpr OnPlatform on(int platform) {
    return {platform};
}

/// A free point: the foot of a star, or the centre of the hero.
constexpr Point at(double x, double y) {
    return {x, y};
}

/// The top of a platform centred at (x, y), whether or not there is one.
constexpr Point topAt(double x, double y) {
    return {x, y - scripts::platformSize.height / 2};
}

using Place = std::variant<OnPlatform, Point>;

/// Leaps from below the screen to half its height.
struct Fireball {
    double x = 0;
};

enum class Axis { horizontal, vertical };

inline constexpr Axis vertical = Axis::vertical;

enum class Species { ghost, yellowGhost, violetGhost, redMonster };

/// Goes to and fro between two bounds, first to the right or down.
template <Species>
struct Patrol {
    Point at{};
    scripts::Bounds between{};
    Axis axis = Axis::horizontal;
};

using Ghost = Patrol<Species::ghost>;
using YellowGhost = Patrol<Species::yellowGhost>;
using VioletGhost = Patrol<Species::violetGhost>;
using RedMonster = Patrol<Species::redMonster>;

/// Paces from side to side, at half the speed of the others.
struct GreenWalker {
    Point at{};
    scripts::Bounds between{};
};

/// Goes clockwise round a rectangle.
struct Skull {
    Point from{}; ///< the top-left corner
    Point to{};   ///< the bottom-right corner
};

/// Falls when it is touched.
struct GreenPlatform {
    double x = 0;
    double y = 0;
};

/// A yellow platform with spikes that rise out of it.
struct SpikedPlatform {
    double x = 0;
    double y = 0;
};

/// Sits on a platform and drops a rock through it.
struct Goron {
    OnPlatform platform{};
    bool hidesRock = false; ///< drawn over its rock, not under it
};

/// A small volcano that throws a fireball. The fireball is drawn over all the level's own objects.
struct Volcano {
    OnPlatform platform{};
};

using ObjectDefinition = std::variant<Fireball, Ghost, YellowGhost, VioletGhost, RedMonster, GreenWalker, Skull,
                                      GreenPlatform, SpikedPlatform, Goron, Volcano>;

/// All by which one level differs from the others. The background follows from the level's number, and what moves,
/// starts, stops and is put back follows from the kinds of its objects.
struct LevelDefinition {
    int levelId = 0;
    std::vector<Point> platforms{};
    std::array<Place, scripts::starCount> stars{};
    OnPlatform door{};
    Place hero{};
    std::vector<ObjectDefinition> objects{};

    /// The objects by their numbers (from 1), lowest first, where they are not drawn in the order in which they stand.
    std::vector<int> drawOrder{};

    Point centreOf(OnPlatform platform) const { return platforms.at(platform.number - 1); }
};

} // namespace levels
