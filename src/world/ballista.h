#pragma once

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/rigid_body.h"

namespace saga {

// A ballista that shoots a bolt each time the player presses on it.
class FireBalista : public Behaviour {
    SAGA_CLASS(FireBalista, Behaviour)
public:
    static void bind(ClassBuilder<FireBalista>& c);
    TemplateRef Arrow;
    Vec2 ArrowPosition;
    ObjectRef SpearPosition;  // the muzzle: where the bolt appears, and how it is turned

    void on_pointer_down() override;

    void Fire();
};

// The ballista's bolt: flies along +x for about 2 s, or until it reaches a target marker. It
// hurts enemies only through the tag its collider carries.
class BalistaArrow : public Behaviour {
    SAGA_CLASS(BalistaArrow, Behaviour)
public:
    static void bind(ClassBuilder<BalistaArrow>& c);
    float force = 0;
    Ref<RigidBody> rb;
    float TimeToDestroy = 0.1f;  // seconds after reaching a target

    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
