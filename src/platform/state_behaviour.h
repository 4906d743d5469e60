#pragma once

#include "platform/object.h"

namespace saga {

class Animator;

// A state behaviour: attached to a state of an animation state machine, called when the state is
// entered, updated every advance while it runs, and left. Each animator has its own instance per
// state.
class StateBehaviour : public Reflected {
    SAGA_CLASS(StateBehaviour, Reflected)
public:
    virtual void on_state_enter(Animator&) {}
    virtual void on_state_update(Animator&) {}
    virtual void on_state_exit(Animator&) {}
};

}  // namespace saga
