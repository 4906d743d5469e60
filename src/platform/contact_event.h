#pragma once

#include "platform/object.h"

namespace saga {

// A contact event, queued during the physics step and delivered after it. The pair is unordered:
// the engine tells each side's behaviours about the other collider. The sides point to
// references the physics world keeps for its colliders (each reads as null once its collider is
// gone), which last until the end of the step after the one the event was taken at.
struct ContactEvent {
    enum Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit } kind;
    const Ref<Collider>* a;
    const Ref<Collider>* b;
};

}  // namespace saga
