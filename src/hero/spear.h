#pragma once

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/rigid_body.h"

namespace saga {

// The thrown spear: one impulse along its own right, then a glide along `direction`; it passes
// through a unit and vanishes as the unit leaves it.
class Spear : public Behaviour {
    SAGA_CLASS(Spear, Behaviour)
public:
    static void bind(ClassBuilder<Spear>& c);
    ObjectRef parent;
    float speed = 5;
    Vec3 direction;
    float TimeToDestroy = 0.5f;
    Ref<RigidBody> rigidbody;
    float Throw = 5;

    // Set by the thrower right after the spawn.
    void Parent(Object* thrower) { parent = thrower; }
    void Direction(Vec3 d) { direction = d; }

    void awake() override;
    void start() override;
    void update() override;
    void on_trigger_exit(Collider& other) override;
};

}  // namespace saga
