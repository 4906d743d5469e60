#pragma once

#include <optional>

#include "platform/game.h"

namespace saga {

// The box around every solid collider of the active scene, in world units: where the level's
// ground and walls are. Triggers, rigid bodies that move and objects kept from an earlier scene
// don't count. None when the scene has no solid ground at all (menus, test rigs).
struct LevelBounds {
    float left, right, bottom, top;
};
std::optional<LevelBounds> solid_bounds(const Game& game);

}  // namespace saga
