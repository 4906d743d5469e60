/*
 * Ties colliders to the physics world: a collider registers itself when it is added to its object,
 * and later field changes are passed on through changed().
 */
#include "platform/collider.h"

#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/physics_world.h"

namespace saga {

void Collider::on_added() { object().game().physics().add_collider(this); }

void Collider::changed() {
    // The id is 0 until the physics world has a record of this collider, so fields written before
    // then have nothing to reshape.
    if (id_) object().game().physics().collider_changed(*this);
}

RigidBody* Collider::attached_body() const {
    for (Object* o = &object(); o; o = o->parent())
        if (RigidBody* rb = Physics::body_on(*o)) return rb;
    return nullptr;
}

void Collider::bind(ClassBuilder<Collider>& c) {
    c.field("offset", &Collider::offset_, "centre relative to the object, in the object's units (scales with it)")
        .field("is_trigger", &Collider::is_trigger_, "reports contacts without pushing");
}

void BoxCollider::bind(ClassBuilder<BoxCollider>& c) {
    c.field("size", &BoxCollider::size_, "width and height, world units before the object's scale");
}

void CircleCollider::bind(ClassBuilder<CircleCollider>& c) {
    c.field("radius", &CircleCollider::radius_, "world units before the object's scale (the larger of its x and y)");
}

}  // namespace saga
