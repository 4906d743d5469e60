/*
 * Carries a rigid body's velocity, forces, impulses and changed settings into the physics world. A
 * call that changes the Box2D body's velocity also refreshes the copy kept on the component, so
 * velocity() is right before the next step, and lists the body for the next sync.
 */
#include "platform/rigid_body.h"

#include <box2d/box2d.h>

#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/physics_world.h"

// A rigid body's calls reach its record in the physics world at once when it has one, and wait
// for the next step otherwise.

namespace saga {

void RigidBody::set_velocity(Vec2 v) {
    auto& impl = *object().game().physics().impl_;
    if (auto* b = impl.body_rec(*this)) {
        b->body->SetLinearVelocity(b2Vec2(v.x, v.y));
        impl.keep_velocity(*b);
        impl.list(*b);
        return;
    }
    pending_velocity_ = v;
    velocity_set_ = true;
    // A set velocity replaces the impulses gathered before it; later ones add to it. With mass 2,
    // setting 3 and then adding an impulse of 4 reads as 3 + 4 / 2 = 5.
    pending_impulse_ = {};
}

void RigidBody::add_force(Vec2 force) {
    // Gathered here even when the body exists, as a force acts during the step; listing the body
    // makes the sync visit it though it may be asleep.
    pending_force_ = pending_force_ + force;
    auto& impl = *object().game().physics().impl_;
    if (auto* b = impl.body_rec(*this)) impl.list(*b);
}

void RigidBody::add_impulse(Vec2 impulse) {
    auto& impl = *object().game().physics().impl_;
    if (auto* b = impl.body_rec(*this)) {
        impl.apply_settings(*b);  // a mass set in this frame counts
        // Must come before the impulse, which Box2D divides by the body's current mass.
        if (b->mass_dirty) impl.apply_mass(*b);
        b->body->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
        impl.keep_velocity(*b);
        impl.list(*b);
        return;
    }
    pending_impulse_ = pending_impulse_ + impulse;
}

void RigidBody::on_added() { object().game().physics().add_body(this); }

void RigidBody::changed() {
    // Without a record the new value just stays in its field, and object() is not touched.
    if (id_) object().game().physics().body_changed(*this);
}

void RigidBody::bind(ClassBuilder<RigidBody>& c) {
    c.field("body_type", &RigidBody::body_type_, "\"dynamic\": pushed by forces and contacts; \"kinematic\": moved only by its velocity")
        .field("gravity_scale", &RigidBody::gravity_scale_, "multiplies the world's gravity (0: it does not fall)")
        .field("mass", &RigidBody::mass_, "kilograms")
        .field("linear_drag", &RigidBody::linear_drag_, "velocity damping, 1/s")
        .field("fixed_rotation", &RigidBody::fixed_rotation_, "the body never spins");
}

}  // namespace saga
