#pragma once

#include "hero/ivor.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/rigid_body.h"

namespace saga {

// Gold of random worth that jumps out when it appears. The hero's count of it is what a
// restart takes back.
class addGoldRandom : public Behaviour {
    SAGA_CLASS(addGoldRandom, Behaviour)
public:
    static void bind(ClassBuilder<addGoldRandom>& c);
    int CoinsQuantity = 0;
    int randomValue1 = 0;
    int randomValue2 = 0;
    Ref<RigidBody> rb;
    float force = 0;
    float rightForce = 0;
    Ref<ivor> Ivor;
    TemplateRef sound;

    void start() override;
    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
