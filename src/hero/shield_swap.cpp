/*
 * Switches the hero's figure between its two shield sides by setting the shield's visibility and
 * the draw orders together.
 */
#include "hero/shield_swap.h"

#include "platform/class_builder.h"

namespace saga {

// Sets all five parts on each call, so a repeated swap changes nothing and no order is left over
// from the other side.
void ShieldSwap::show(bool shield_left, int arms, int fist, int sword) {
    shieldLeftSide->set_active(shield_left);
    Arm1->order = arms;
    Arm2->order = arms;
    Fist->order = fist;
    Sword->order = sword;
}

void ShieldSwap::bind(ClassBuilder<ShieldSwap>& c) {
    c.field("shieldLeftSide", &ShieldSwap::shieldLeftSide, "the shield on the left side, shown while it is there")
        .field("Arm1", &ShieldSwap::Arm1, "the first arm, its draw order changed")
        .field("Arm2", &ShieldSwap::Arm2, "the second arm, its draw order changed")
        .field("Fist", &ShieldSwap::Fist, "the fist, its draw order changed")
        .field("Sword", &ShieldSwap::Sword, "the sword, its draw order changed")
        .op("swapShieldLeft", &ShieldSwap::swapShieldLeft)
        .op("swapShieldRight", &ShieldSwap::swapShieldRight);
}

}  // namespace saga
