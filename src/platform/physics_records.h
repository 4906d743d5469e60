#pragma once

// Private to the physics world: what it keeps of each body and collider.

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/physics_shapes.h"

namespace saga {

struct BodyRec;

struct ColRec {
    std::uint32_t id = 0;
    bool box = true;
    bool trigger = false;  // as made; a change of is_trigger remakes it
    bool dead = false;
    Collider* c = nullptr;
    Object* obj = nullptr;
    BodyRec* holder = nullptr;  // the body it belongs to (a rigid body's, or its object's static one)
    int layer = 0;  // its object's layer when last placed

    Ref<Collider> ref;  // what events point to: it reads as null once the collider is gone
    std::uint64_t died_at = 0;  // the physics step count when it was removed
    // Solid: the fixture, while the collider is active, and its shape in the body's frame, with
    // what that shape was worked out from (the collider's inputs and its body object's transform).
    b2Fixture* fixture = nullptr;
    Geometry local;
    b2Rot local_rot{0};
    ShapeInputs local_from;
    Vec3 body_position;
    Quat body_rotation;
    // The proxy in the contact tree, while active, and the shape in the world it stands for (a
    // trigger's worked out from `placed_from`).
    int proxy = -1;
    Placed placed;
    ShapeInputs placed_from;
    std::uint32_t slot = UINT32_MAX;  // in the trigger contacts' table of rounds, once it has one
    // At or below an object changed since the last step: queries test it where it is now, since
    // the contact tree holds it where that step left it.
    bool written = false;

    // A solid collider's shape in the world, where its body is now.
    Placed solid_placed() const {
        const b2Transform& xf = fixture->GetBody()->GetTransform();
        Placed p;
        p.c = b2Mul(xf, local.centre);
        p.q = b2Mul(xf.q, local_rot);
        p.half = local.half;
        p.radius = local.radius;
        p.box = box;
        return p;
    }
};

struct BodyRec {
    std::uint32_t id = 0;
    Object* obj = nullptr;
    RigidBody* rb = nullptr;  // null: the static body of an object's colliders
    b2Body* body = nullptr;   // a static holder makes one only for solid colliders
    std::vector<ColRec*> colliders;
    bool dead = false;
    bool enabled = true;
    bool fresh = true;   // made since the last sync: wake what it touches
    bool placed = true;  // moved or reshaped by the last sync: its solids' proxies follow
    bool listed = false;  // to be synced at the next step
    std::uint64_t synced_at = 0;  // the physics step it was last synced or woken at
    Vec3 last_pos;       // the object's transform as last synced or written back
    Quat last_rot;
    float last_angle = 0;
    // The rigid body's settings as last applied.
    b2BodyType type = b2_dynamicBody;
    float gravity_scale = 1;
    float mass = 1;
    float drag = 0;
    bool fixed_rotation = true;
    bool mass_dirty = true;
};

}  // namespace saga
