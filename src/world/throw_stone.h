#pragma once

#include "platform/object.h"
#include "platform/rigid_body.h"

namespace saga {

// A stone thrown once, sideways and up, the moment it appears.
class ThrowStone : public Behaviour {
    SAGA_CLASS(ThrowStone, Behaviour)
public:
    static void bind(ClassBuilder<ThrowStone>& c);
    bool isRhrownRight = false;
    float HitForce = 0;
    float JumpForce = 0;
    Ref<RigidBody> rb;

    void start() override;
};

}  // namespace saga
