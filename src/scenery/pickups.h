#pragma once

#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// A spinning pick-up that bursts into its effect when the hero takes it.
class Flash : public Behaviour {
    SAGA_CLASS(Flash, Behaviour)
public:
    static void bind(ClassBuilder<Flash>& c);
    TemplateRef Effect;
    ObjectRef ThisObject;

    void update() override;
    void on_trigger_enter(Collider& other) override;
};

// The mana pick-up: 25 mana for the hero, then it is gone.
class FleshScr : public Behaviour {
    SAGA_CLASS(FleshScr, Behaviour)
public:
    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
