#pragma once

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/rigid_body.h"

namespace saga {

// Bats that drift across the screen and, touched by the hero, show what they hid.
class Bats : public Behaviour {
    SAGA_CLASS(Bats, Behaviour)
public:
    static void bind(ClassBuilder<Bats>& c);
    float speed = 0;  // world units per frame, to the right
    Ref<RigidBody> rb;
    ObjectRef hideBats;

    void update() override;
    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
