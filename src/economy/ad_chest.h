#pragma once

#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// A chest that, struck with the sword, shows an advert and spills five bonuses; it opens again
// at every strike.
class AD_Chest : public Behaviour {
    SAGA_CLASS(AD_Chest, Behaviour)
public:
    static void bind(ClassBuilder<AD_Chest>& c);
    TemplateRef bonus1;
    TemplateRef bonus2;
    TemplateRef bonus3;
    TemplateRef bonus4;
    TemplateRef bonus5;
    ObjectRef positionPoint;
    ObjectRef openedChest;

    void on_trigger_enter(Collider& other) override;
    void ShowAD();
};

}  // namespace saga
