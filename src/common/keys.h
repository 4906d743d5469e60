#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace saga {

// The keyboard keys the game reads, by the names the input layer gives them, in one place: the
// gameplay code asks for them, the desktop maps pad buttons onto them, and the scenario runner
// refuses any other name.
namespace keys {
inline constexpr const char* Jump = "space";
inline constexpr const char* Block = "o";  // also leaves a menu's panel
inline constexpr const char* Pause = "p";  // also opens the main menu's panel
inline constexpr const char* Attack = "l";
inline constexpr const char* DashLeft = "j";
inline constexpr const char* DashRight = "k";
inline constexpr const char* ClimbDown = "s";
inline constexpr const char* ClimbUp = "w";

inline constexpr std::array<std::string_view, 8> all = {Jump, Block, Pause, Attack, DashLeft, DashRight, ClimbDown, ClimbUp};
inline bool known(std::string_view name) { return std::find(all.begin(), all.end(), name) != all.end(); }
}  // namespace keys

}  // namespace saga
