/*
 * Throws a spear with one impulse, glides it on each update and removes it after its time or as it
 * leaves a unit.
 */
#include "hero/spear.h"

#include "hero/unit.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Spear::awake() { rigidbody = object().get<RigidBody>(); }

void Spear::start() {
    game().destroy(&object(), TimeToDestroy);
    Vec3 right = object().right();
    rigidbody->add_impulse(Vec2{right.x, right.y} * Throw);
}

void Spear::update() {
    Vec3 at = object().position();
    // The step is speed times the frame's time: 5 units per second over 0.02 s gives 0.1. A zero
    // direction gives no glide.
    object().set_position(move_towards(at, at + direction, speed * game().delta_time()));
}

void Spear::on_trigger_exit(Collider& other) {
    Object& o = other.object();
    // Objects without a Unit do not end the flight, and neither does leaving the thrower.
    if (o.get<Unit>() && &o != parent.get()) game().destroy(&object());
}

void Spear::bind(ClassBuilder<Spear>& c) {
    c.field("parent", &Spear::parent, "the thrower, whom it passes through")
        .field("speed", &Spear::speed, "glide speed along direction, world units per second")
        .field("direction", &Spear::direction, "the way it glides")
        .field("TimeToDestroy", &Spear::TimeToDestroy, "seconds from its throw to its removal")
        .field("rigidbody", &Spear::rigidbody, "its body, found when it is made")
        .field("Throw", &Spear::Throw, "the impulse along its own right at the throw, newton-seconds");
}

}  // namespace saga
