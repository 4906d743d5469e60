#pragma once

#include "common/hub.h"
#include "economy/inventory.h"
#include "hero/gauges.h"
#include "hero/ivor.h"
#include "platform/object.h"

namespace saga {

// The wearing rules: at most one helmet and one body armour are worn (in the hub, so the choice
// outlives scene loads); each change gives or takes armour points and sets the armour cap.
class ArmomHandler : public Behaviour {
    SAGA_CLASS(ArmomHandler, Behaviour)
public:
    static void bind(ClassBuilder<ArmomHandler>& c);
    Ref<ivor> Ivor;
    Ref<Inventory> inventory;
    Ref<ArmorBar> armorBar;
    Ref<Hub> gm;

    void start() override;
    void TakeHelm1();
    void TakeHelm2();
    void TakeHelm3();
    void TakeArmor1();
    void TakeArmor2();
    void maxArmor();

private:
    void take_helm(int helm);
    void take_armor(int armor);
    void after_change();
};

}  // namespace saga
