#pragma once

#include <optional>

#include "routes/route.h"
#include "support/documents.h"
#include "support/rig.h"
#include "windowless/windowless_game.h"

/// A screen for each content size.
namespace device {

inline const game::Device wide{};                           // 570 x 320
inline const game::Device smallPhone{"iPhone", {960, 640}}; // 480 x 320
inline const game::Device tablet{"iPad", {1024, 768}};      // 480 x 360

} // namespace device

using tools::recordedRoute;

/// Plays the real game, without a window, on a real save file. Images go by their bare names: "star" is
/// "images/star.png". Places are on the screen, in content units. A step that cannot be taken throws.
class Player : public testing::Test {
protected:
    using Point = engine::Point;

    enum Side { left, right };

    // Getting about

    /// Starts the application, after quitting it if it is running.
    void launch(const game::Device& device = device::wide, std::uint64_t seed = tools::routeSeed);
    void await(const std::string& scene);
    void awaitLevel(int level) { await(scripts::scene::level(level)); }

    /// From the launch until the title's intro is over.
    void goToTitle();
    void goToWorldMenu();

    /// From the world menu's first page to the frame in which the level is entered.
    void chooseLevel(int level);

    /// Launches with that level unlocked, goes to it through the menus and waits until it takes touches.
    void start(int level, const game::Device& device = device::wide);

    void leaveByPauseMenu();

    /// From the touch of the door until the score scene's buttons take touches.
    void awaitScoreButtons();

    // Playing

    void tick(int frames = 1) { game->tick(frames); }
    void wait(engine::Duration time) { game->tick(std::chrono::ceil<engine::Frames>(time).count()); }
    void waitForEffect();

    void press(Point point, engine::FingerId finger = 1);
    void lift(Point point, engine::FingerId finger = 1);

    /// Each of these takes the one frame that delivers it.
    void tap(Point point);
    void tap(const std::string& image) { tap(middleOf(image)); }
    void tap(Side side) { tap(buttonPlace(side)); }

    /// Taps the recorded route of the level, which must just have been entered.
    void follow(const tools::Route& route);

    /// Sets the hero down there, at rest, for a test that is not about how he got there. Takes one frame.
    void carryHeroTo(Point point);
    void carryHeroTo(const std::string& image, std::size_t index = 0) { carryHeroTo(middleOf(image, index)); }
    void dropHeroInLava();

    // Looking and listening

    /// Lowest first.
    std::vector<tools::Shown> all(const std::string& image) const;
    std::vector<Point> placesOf(const std::string& image) const;
    tools::Shown find(const std::string& image, std::size_t index = 0) const;
    Point placeOf(const std::string& image, std::size_t index = 0) const { return find(image, index).pose.position; }
    Point middleOf(const std::string& image, std::size_t index = 0) const;
    bool sees(const std::string& image) const { return !all(image).empty(); }

    /// The names of all that is shown, lowest first.
    Lines picture() const;

    Point hero() const { return placeOf("spriteBill"); }
    Point buttonPlace(Side side);
    Point levelButtonPlace(int level);

    /// The bare name of what the channel plays, or nothing.
    std::string heardOn(int channel);

    Lines printed() { return takeLines(console); }
    std::string scene() { return game->engine().scenes.current(); }
    int framesSinceEntry();

    Documents documents;
    std::stringstream console;
    std::optional<tools::WindowlessGame> game;
};
