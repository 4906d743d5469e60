#pragma once

#include "hero/ivor.h"
#include "platform/animator.h"
#include "platform/object.h"
#include "platform/rigid_body.h"

namespace saga {

// A short burst of speed the way the hero faces, on J (left) and K (right).
class Dash : public Behaviour {
    SAGA_CLASS(Dash, Behaviour)
public:
    static void bind(ClassBuilder<Dash>& c);
    Ref<RigidBody> rb;
    Ref<Animator> anim;
    float DashSpeed = 0;
    float DashTime = 0;
    float StartDashTime = 0;
    int Direction = 0;
    Ref<ivor> IvorScript;

    void start() override;
    void update() override;

    void DashIvor();
    void DashLeft();
    void DashRight();
};

}  // namespace saga
