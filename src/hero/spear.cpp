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
    object().set_position(move_towards(at, at + direction, speed * game().delta_time()));
}

void Spear::on_trigger_exit(Collider& other) {
    Object& o = other.object();
    if (o.get<Unit>() && &o != parent.get()) game().destroy(&object());
}

void Spear::bind(ClassBuilder<Spear>& c) {
    c.field("parent", &Spear::parent)
        .field("speed", &Spear::speed)
        .field("direction", &Spear::direction)
        .field("TimeToDestroy", &Spear::TimeToDestroy)
        .field("rigidbody", &Spear::rigidbody)
        .field("Throw", &Spear::Throw);
}

}  // namespace saga
