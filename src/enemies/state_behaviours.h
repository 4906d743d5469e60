#pragma once
#include "platform/animator.h"


namespace saga {

// Marks a resting state; it does nothing itself.
class IdleBeh : public StateBehaviour {
    SAGA_CLASS(IdleBeh, StateBehaviour)
};

// On the ghost king's attack state: leaving it clears a fall that was asked for meanwhile.
class KINg_GHOST_ATTACK : public StateBehaviour {
    SAGA_CLASS(KINg_GHOST_ATTACK, StateBehaviour)
public:
    void on_state_exit(Animator& animator) override { animator.reset_trigger("Falling"); }
};

}  // namespace saga
