#pragma once

#include <string>

namespace saga {

// The save store's keys, in one place: every reader and writer names the key from here, so a
// misspelt key is a build error and not a new key. Each key keeps one value type.
namespace save_keys {
// The checkpoint: where the hero last touched one (floats) and in which scene (string).
inline constexpr const char* xPosition = "xPosition";
inline constexpr const char* yPosition = "yPosition";
inline constexpr const char* LastScena = "LastScena";
inline constexpr const char* LevelOne = "LevelOne";          // int: the level reached last
inline constexpr const char* game_started = "game_started";  // int: 1 once a game was started
// The gauges as a level exit leaves them (floats), and the purse (int).
inline constexpr const char* PlayerHealth = "PlayerHealth";
inline constexpr const char* PlayerManna = "PlayerManna";
inline constexpr const char* PlayerGold = "PlayerGold";
// The skills bought (ints, 1 when bought).
inline constexpr const char* skill_1 = "skill_1";
inline constexpr const char* skill_2 = "skill_2";
inline constexpr const char* skill_3 = "skill_3";
inline constexpr const char* skill_4 = "skill_4";
inline constexpr const char* skill_5 = "skill_5";
// The equipment owned (ints, 1 when owned).
inline constexpr const char* Helm1 = "Helm1";
inline constexpr const char* Helm2 = "Helm2";
inline constexpr const char* Helm3 = "Helm3";
inline constexpr const char* Armor1 = "Armor1";
inline constexpr const char* Armor2 = "Armor2";
// The equipment worn (ints, 1 while worn), so that a continued game is dressed as it was left.
inline constexpr const char* WornHelm1 = "WornHelm1";
inline constexpr const char* WornHelm2 = "WornHelm2";
inline constexpr const char* WornHelm3 = "WornHelm3";
inline constexpr const char* WornArmor1 = "WornArmor1";
inline constexpr const char* WornArmor2 = "WornArmor2";
// The quests' phases (ints).
inline constexpr const char* Q_1 = "Q_1";    // the main quest, 0 .. 5
inline constexpr const char* DQ_1 = "DQ_1";  // the druids' quest, 0 .. 3
// What stays done (ints, 1 when done).
inline constexpr const char* Jotun = "Jotun";              // the giant beaten
inline constexpr const char* RunicGate_1 = "RunicGate_1";  // the runic gates open
inline constexpr const char* OpenBridge = "OpenBridge";    // the troll's toll paid
inline constexpr const char* MoveValka = "MoveValka";      // the companion at her camp
// A comic page found (int, 1 when found): "Comics_" and the page's number.
inline std::string comics_page(int page) { return "Comics_" + std::to_string(page); }
}  // namespace save_keys

}  // namespace saga
