#pragma once

#include "platform/object.h"
#include "platform/sprite.h"

namespace saga {

// When the hero's figure turns, the shield changes sides and the arms, fist and sword change
// their draw order to match.
class ShieldSwap : public Behaviour {
    SAGA_CLASS(ShieldSwap, Behaviour)
public:
    static void bind(ClassBuilder<ShieldSwap>& c);
    ObjectRef shieldLeftSide;
    Ref<Sprite> Arm1;
    Ref<Sprite> Arm2;
    Ref<Sprite> Fist;
    Ref<Sprite> Sword;

    // Shield on the left: the arms draw in front of fist and sword.
    void swapShieldLeft() { show(true, 21, 20, 19); }
    // Shield on the right: fist and sword draw in front of the arms.
    void swapShieldRight() { show(false, 26, 33, 32); }

private:
    void show(bool shield_left, int arms, int fist, int sword);
};

}  // namespace saga
