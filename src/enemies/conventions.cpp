/*
 * Small stateless helpers that turn or move an object, measure distance and update flags or timers
 * that the caller owns and passes by reference.
 */
#include "enemies/conventions.h"

namespace saga {

bool on_local_right(const Object& self, Vec3 target) { return self.inverse_transform_point(target).x > 0; }

void half_turn(Object& self) { self.rotate({0, 180, 0}); }

void step_move(Object& self, float speed, bool right) {
    Vec3 p = self.position();
    self.set_position({p.x + (right ? speed : -speed), p.y, 0});
}

// The goal is one unit away and the move ends there, so a max_step of 3 still covers only 1.
void glide_move(Object& self, float max_step, bool right) {
    Vec3 p = self.position();
    Vec3 ahead = self.right() * (right ? 1.0f : -1.0f);
    self.set_position(move_towards(p, p + ahead, max_step));
}

void approach(Object& self, Vec3 target, float max_step) {
    Vec3 p = self.position();
    Vec3 to = move_towards({p.x, p.y, 0}, {target.x, target.y, 0}, max_step);
    self.set_position(to);
}

float distance_2d(Vec3 a, Vec3 b) { return (a.xy() - b.xy()).length(); }

void update_sight(float distance, float zone, bool& detected) {
    if (distance <= zone) detected = true;
    if (distance >= zone) detected = false;
}

bool update_reach(float distance, float reach, bool& in_reach) {
    bool due = distance < reach;
    if (due) in_reach = true;
    if (distance > reach) in_reach = false;
    return due;
}

bool daze_frame(float& dazed_time, float dt) {
    if (dazed_time <= 0) return false;
    // The last frame may overshoot and still counts as dazed: 0.01 left with a dt of 0.02 gives
    // -0.01 and true, and the next call returns false.
    dazed_time -= dt;
    return true;
}

}  // namespace saga
