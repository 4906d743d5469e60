#pragma once
#include "platform/object.h"


namespace saga {

// A trap held up by a piece of ground that gives way when the hero steps on it.
class FallingTrap : public Behaviour {
    SAGA_CLASS(FallingTrap, Behaviour)
public:
    static void bind(ClassBuilder<FallingTrap>& c);
    ObjectRef Sound1;
    ObjectRef Sound2;
    ObjectRef ThisObj;
    ObjectRef trapColl;
    ObjectRef GroundForTrap;

    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
