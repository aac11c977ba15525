#pragma once

#include <optional>

#include "engine/drawables.h"
#include "engine/engine.h"
#include "engine/schedule.h"

/// How the moving enemies and hazards move. The kit gives them their tags and bodies; none of them does anything on
/// contact, which is the level's business.
namespace scripts {

/// The stretch of one axis that a patroller walks, in content units.
struct Bounds {
    double min = 0;
    double max = 0;
};

/// A ghost, red monster or green walker. It goes to and fro by a fixed step, turning at the first step that takes it
/// past a bound.
class Patroller : public engine::Sprite {
public:
    /// The sheet holds two frames of `frameSize` side by side, facing left and facing right.
    Patroller(engine::Engine& engine, const std::string& file, engine::Size frameSize, Bounds bounds, double step);

    /// One frame's step; a level calls one of these, and always the same.
    void moveHorizontal();
    void moveVertical();
    void move() { moveHorizontal(); }

private:
    double advance(double place, double& step);

    Bounds bounds_;
    double horizontalStep_;
    double verticalStep_;
};

/// A skull that goes clockwise round a rectangle from its top-left corner. Both sides must be even, so that its steps
/// meet the corners exactly.
class Skull : public engine::Image {
public:
    Skull(engine::Engine& engine, engine::Point topLeftCorner, engine::Point bottomRightCorner);

    /// One frame's step.
    void move();

private:
    engine::Point topLeft_;
    engine::Point bottomRight_;
};

/// Spikes that rise from their base and sink back, over and over.
class Spikes : public engine::Image {
public:
    explicit Spikes(engine::Engine& engine);

    /// Starts the cycle, with the present height as the base.
    void move();

    /// Stops the cycle and lowers the spikes at once.
    void cancel();

private:
    void rise();
    void sink();

    engine::Schedule schedule_;
    engine::Task motion_;
    std::optional<double> base_;
};

/// A fireball that leaps from below the screen to half its height and falls back, over and over.
class LeapingFireball : public engine::Image {
public:
    explicit LeapingFireball(engine::Engine& engine);

    /// Starts the leaps anew from below the screen.
    void moveBall();

    /// Leaves the fireball where it is.
    void cancel() { motion_.cancel(); }

private:
    void rise();
    void fall();

    engine::Schedule schedule_;
    engine::Task motion_;
    double top_;
    double bottom_;
};

/// A rock that falls freely and is put back at its origin at regular times.
class Rock : public engine::Image {
public:
    explicit Rock(engine::Engine& engine);

    void move();
    void cancel() { timer_.cancel(); }

    double originX = 0;
    double originY = 0;

private:
    void putBack();

    engine::Schedule schedule_;
    engine::Task timer_;
};

/// A fireball that a volcano throws again whenever it has fallen below the screen, to each side in turn.
class VolcanoFireball : public engine::Image {
public:
    /// The first throw uses `force` (newtons) with its horizontal part reversed.
    VolcanoFireball(engine::Engine& engine, engine::Point start, engine::Point force);

    /// Starts and stops the throwing. Without it the fireball merely falls.
    void add();
    void remove() { check_.cancel(); }

private:
    void checkThrow();

    engine::Schedule schedule_;
    engine::Task check_;
    engine::Point throwPoint_;
    engine::Point force_;
    double screenBottom_;
    bool inFlight_ = false;
};

} // namespace scripts
