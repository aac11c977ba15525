#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

/// The names and numbers on which all the game's scenes agree.
namespace scripts {

inline constexpr int levelCount = 50;
inline constexpr int levelsPerWorld = 10;
inline constexpr int starCount = 3; ///< in every level

/// How far down the views of the levels and of the score scene are shifted, to clear the banner.
inline constexpr double viewShift = 20;

namespace scene {

inline constexpr auto loading = "scripts.loading";
inline constexpr auto loadingGame = "scripts.loading_game";
inline constexpr auto loadingMenu = "scripts.loading_menu";
inline constexpr auto mainMenu = "menu.mainmenu";
inline constexpr auto worldMenu = "menu.worldmenu";
inline constexpr auto scoreMenu = "menu.scoremenu";

inline std::string level(int id) {
    return "levels.level" + std::to_string(id);
}

} // namespace scene

namespace channel {

inline constexpr int music = 1;
inline constexpr int jump = 2;
inline constexpr int death = 3;
inline constexpr int star = 4;
inline constexpr int pop = 5;

} // namespace channel

/// What an object carries in its `name`.
namespace tag {

inline constexpr std::string_view left = "left";
inline constexpr std::string_view right = "right";
inline constexpr std::string_view floor = "floor";
inline constexpr std::string_view door = "door";
inline constexpr std::string_view star = "star";
inline constexpr std::string_view greenPlatform = "plataforma_verde";

inline constexpr std::string_view lava = "lava";
inline constexpr std::string_view fire = "ball";
inline constexpr std::string_view ghost = "phantom";
inline constexpr std::string_view redMonster = "red";
inline constexpr std::string_view skull = "bat";
inline constexpr std::string_view goron = "goron";
inline constexpr std::string_view greenWalker = "green";
inline constexpr std::string_view rock = "roca";
inline constexpr std::string_view spikes = "pinchos";

constexpr bool isDeadly(std::string_view name) {
    constexpr std::array deadly{lava, fire, ghost, redMonster, skull, goron, greenWalker, rock, spikes};
    return std::ranges::find(deadly, name) != deadly.end();
}

} // namespace tag

} // namespace scripts
