#include "scenery/motions.h"

#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void y_Rotation::update() {
    float step = 360 * game().delta_time();
    if (step != step_) {
        step_ = step;
        turn_ = Quat::from_euler({0, step, 0});
    }
    object().set_local_rotation(object().local_rotation() * turn_);
}

void X_move::update() {
    float dt = game().delta_time();
    thisGM->set_position(thisGM->position() + Vec3{speedX * dt, speedY * dt, 0});
}

void ScaleAnim::fixed_update() {
    Object& o = *thisObject;
    Vec3 step{x, y, z};
    if (timer < 0) timer = 0;
    if (timer < 1) {
        if (grown_ == 0) base_ = o.local_scale();
        timer += game().delta_time();
        o.set_local_scale(o.local_scale() + step);
        ++grown_;
    } else if (grown_ > 0) {
        // A timer at exactly 1 shrinks too, so the pulse never stalls between its halves.
        timer += game().delta_time();
        o.set_local_scale(o.local_scale() - step);
        if (--grown_ == 0) {
            // Undone step for step; landing on the exact start keeps rounding from adding up.
            o.set_local_scale(base_);
            timer = 0;
        }
    } else {
        timer = 0;  // set past the growth with nothing to undo: a fresh cycle begins
    }
}

void Increasing::on_pointer_click() { object().set_local_scale(object().local_scale() + Vec3{1, 1, 1}); }

void X_move::bind(ClassBuilder<X_move>& c) {
    c.field("thisGM", &X_move::thisGM, "the object it moves").field("speedX", &X_move::speedX, "world units per second, sideways").field("speedY", &X_move::speedY, "world units per second, up");
}

void ScaleAnim::bind(ClassBuilder<ScaleAnim>& c) {
    c.field("timer", &ScaleAnim::timer, "seconds into the cycle; it grows while this is below 1")
        .field("thisObject", &ScaleAnim::thisObject, "the object that pulses")
        .field("x", &ScaleAnim::x, "scale added on x each physics step while it grows")
        .field("y", &ScaleAnim::y, "scale added on y each physics step while it grows")
        .field("z", &ScaleAnim::z, "scale added on z each physics step while it grows");
}

}  // namespace saga
