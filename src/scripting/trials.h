#pragma once

#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// Says in the log that a trigger contact began, whatever touched it: for trying out a zone.
class TriggerTeSSt : public Behaviour {
    SAGA_CLASS(TriggerTeSSt, Behaviour)
public:
    void on_trigger_enter(Collider& other) override;
};

// An empty component that some scene objects still carry; it does nothing.
class NewBehaviourScript : public Behaviour {
    SAGA_CLASS(NewBehaviourScript, Behaviour)
};

}  // namespace saga
