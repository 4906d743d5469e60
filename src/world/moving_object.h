#pragma once

#include "platform/collider.h"
#include "platform/rigid_body.h"

namespace saga {

// The object that moves when what a collider touches is carried or moved: the object of the rigid
// body the collider belongs to, so that moving it never tears a child collider off its owner;
// the collider's own object when it has no body.
inline Object& moving_object(Collider& collider) {
    RigidBody* body = collider.attached_body();
    return body ? body->object() : collider.object();
}

}  // namespace saga
