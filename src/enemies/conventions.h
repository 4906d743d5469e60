#pragma once

#include "platform/object.h"

namespace saga {

// The rules every enemy shares for facing, moving, seeing the hero and counting a daze. They work
// on any scene object, so the enemies built on `Unit` and those built on `EnemyBase` use the same
// ones.

// The texts enemies write to the debug log.
namespace enemy_texts {
inline constexpr const char* Damaged = "Monster damaged!";
inline constexpr const char* Destroyed = "Monster destryed!";
inline constexpr const char* ReadyToAttack = "Monster ready to attack!";
inline constexpr const char* Chasing = "Player detected - start moving";
}  // namespace enemy_texts

// The local-right test: the target, seen from the enemy's own frame, lies strictly to its right.
bool on_local_right(const Object& self, Vec3 target);
// A half turn about the vertical axis: how an enemy that faces by rotation turns round.
void half_turn(Object& self);

// Step move: `speed` world units along x per call, whatever the call rate; depth becomes 0.
void step_move(Object& self, float speed, bool right);
// Glide move: toward the point one unit along the object's own right axis (or the opposite) by
// at most `max_step`.
void glide_move(Object& self, float max_step, bool right);
// Approach: toward `target` by at most `max_step` in x and y; depth becomes 0.
void approach(Object& self, Vec3 target, float max_step);

// Distance in x and y only, as the walkers measure it.
float distance_2d(Vec3 a, Vec3 b);

// Sight: within `zone` the hero is seen, but at exactly `zone` it is not (both limits are tested,
// the second wins).
void update_sight(float distance, float zone, bool& detected);
// Reach: strictly within `reach` the hero is in reach and the caller's attack setup is due (it
// returns true then, at every step); strictly beyond it, it is not; at exactly `reach` the flag
// keeps the value it had.
bool update_reach(float distance, float reach, bool& in_reach);

// One frame of a daze: while time is left it is counted down by `dt` and true is returned (the
// enemy stands still in that frame).
bool daze_frame(float& dazed_time, float dt);

}  // namespace saga
