#pragma once

#include <string>

#include "engine/engine.h"
#include "scripts/hazards.h"
#include "scripts/jump_buttons.h"
#include "scripts/scenery.h"

namespace scripts {

inline constexpr engine::Size platformSize{61, 15};

/// The game object kit: makes every object of the game with its image, its tag and its body. Each is made shown, at the
/// top level of the display; the caller inserts it into a view, and places it unless a place is asked for here.
class Kit {
public:
    template <class T>
    using Handle = engine::Handle<T>;

    explicit Kit(engine::Engine& engine) : engine_(engine) {}

    Handle<engine::Image> createImage(const std::string& file, engine::Size size, engine::Point place = {}) const;

    /// An image whose reference point is its bottom centre.
    Handle<engine::Image> createStanding(const std::string& file, engine::Size size, engine::Point place = {}) const;

    /// A full-screen image, centred on the screen.
    Handle<engine::Image> createBackdrop(const std::string& file) const;

    /// A line of black text.
    Handle<engine::Text> createText(std::string text, double fontSize, engine::Point place) const;

    Handle<engine::Sprite> createBill() const;
    JumpButtons buttons(const JumpButtons::Images& images, Handle<engine::Sprite> hero, engine::SoundRef jump) const;

    Handle<engine::Image> createPlataform() const;
    Handle<engine::Image> createPlataformGreen() const;
    Handle<engine::Image> createPlataformAmarilla() const;
    Handle<engine::Image> createDoor() const;
    Handle<engine::Image> createStar() const;
    Handle<engine::Image> createStarScoreOff() const;
    Handle<engine::Image> createStarScoreOn() const;
    Handle<LavaFloor> createFloor() const;
    Handle<Clouds> createCloud() const;

    Handle<Patroller> createPhantom(engine::Point place, Bounds bounds) const;
    Handle<Patroller> createPhantom2(engine::Point place, Bounds bounds) const; ///< yellow
    Handle<Patroller> createPhantom3(engine::Point place, Bounds bounds) const; ///< violet
    Handle<Patroller> createRed(engine::Point place, Bounds bounds) const;
    Handle<Patroller> createGreen(engine::Point place, Bounds bounds) const;
    Handle<Skull> createBat(engine::Point topLeftCorner, engine::Point bottomRightCorner) const;
    Handle<engine::Image> createGoron() const;
    Handle<Rock> createRoca() const;
    Handle<Spikes> createPinchos() const;
    Handle<LeapingFireball> createBall() const;
    Handle<engine::Image> createVolcan() const;
    Handle<engine::Image> createMegaVolcan() const; ///< stands at the middle of the bottom edge
    Handle<VolcanoFireball> createBallVolcan(engine::Point place) const;
    Handle<VolcanoFireball> createBallMegaVolcan(engine::Point place, double verticalForce,
                                                 double horizontalForce) const;

private:
    template <class T>
    Handle<T> embody(Handle<T> object, std::string_view tag, const engine::BodyDefinition& body) const;

    Handle<Patroller> createPatroller(const std::string& file, engine::Size frame, engine::Point place, Bounds bounds,
                                      double step) const;

    engine::Engine& engine_;
};

} // namespace scripts
