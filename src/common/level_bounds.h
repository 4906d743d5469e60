#pragma once

#include <vector>

#include "platform/game.h"

namespace saga {

// A box in world units around solid ground and walls.
struct LevelBounds {
    float left, right, bottom, top;
};

// The places of the active scene the hero can stand in: the solid colliders, gathered into one
// box wherever they come within `join` of each other, so a level with a part of its own set apart
// (a mine on the hill reached by a shaft, a barrow under the forest) has a box for each part.
// A part ends sideways at the inner faces of the walls at its ends. Triggers (a kill plane), rigid
// bodies that move and objects kept from an earlier scene don't count. Empty when the scene has
// no solid ground at all (menus, test rigs).
std::vector<LevelBounds> solid_areas(const Game& game, float join);

// The area holding `at` (the smallest, when boxes overlap), or the nearest one when none does;
// null when there are none.
const LevelBounds* area_at(const std::vector<LevelBounds>& areas, Vec2 at);

}  // namespace saga
