#pragma once

#include "platform/object.h"
#include "platform/rigid_body.h"

namespace saga {

// The grave slab: it grows and slides along its own x axis while it is pressed.
class newone : public Behaviour {
    SAGA_CLASS(newone, Behaviour)
public:
    static void bind(ClassBuilder<newone>& c);
    float HorizontalSpeed = 0;  // world units per physics step
    float SpeedX = 0;           // current slide per physics step
    Ref<RigidBody> rb;

    void start() override;
    void fixed_update() override;
    void on_pointer_down() override;
    void on_pointer_up() override;
};

}  // namespace saga
