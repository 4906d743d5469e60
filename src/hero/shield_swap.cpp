#include "hero/shield_swap.h"

#include "platform/class_builder.h"

namespace saga {

void ShieldSwap::show(bool shield_left, int arms, int fist, int sword) {
    shieldLeftSide->set_active(shield_left);
    Arm1->order = arms;
    Arm2->order = arms;
    Fist->order = fist;
    Sword->order = sword;
}

void ShieldSwap::bind(ClassBuilder<ShieldSwap>& c) {
    c.field("shieldLeftSide", &ShieldSwap::shieldLeftSide)
        .field("Arm1", &ShieldSwap::Arm1)
        .field("Arm2", &ShieldSwap::Arm2)
        .field("Fist", &ShieldSwap::Fist)
        .field("Sword", &ShieldSwap::Sword)
        .op("swapShieldLeft", &ShieldSwap::swapShieldLeft)
        .op("swapShieldRight", &ShieldSwap::swapShieldRight);
}

}  // namespace saga
