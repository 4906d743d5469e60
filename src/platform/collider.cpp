#include "platform/collider.h"

#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/physics_world.h"

namespace saga {

void Collider::on_added() { object().game().physics().add_collider(this); }

void Collider::changed() {
    if (id_) object().game().physics().collider_changed(*this);
}

RigidBody* Collider::attached_body() const {
    for (Object* o = &object(); o; o = o->parent())
        if (RigidBody* rb = Physics::body_on(*o)) return rb;
    return nullptr;
}

void Collider::bind(ClassBuilder<Collider>& c) {
    c.field("offset", &Collider::offset_).field("is_trigger", &Collider::is_trigger_);
}

void BoxCollider::bind(ClassBuilder<BoxCollider>& c) {
    c.field("size", &BoxCollider::size_);
}

void CircleCollider::bind(ClassBuilder<CircleCollider>& c) {
    c.field("radius", &CircleCollider::radius_);
}

}  // namespace saga
