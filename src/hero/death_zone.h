#pragma once

#include "platform/animator.h"
#include "platform/object.h"

namespace saga {

// Below the level: the hero dies on touching it; other units pass unharmed.
class DeathZone : public Behaviour {
    SAGA_CLASS(DeathZone, Behaviour)
public:
    static void bind(ClassBuilder<DeathZone>& c);
    Ref<Animator> anim;

    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
