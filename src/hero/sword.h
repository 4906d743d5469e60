#pragma once

#include "platform/animator.h"
#include "platform/object.h"

namespace saga {

// The hero's sword: the attack key swings it with a cooldown, three on-screen buttons play three
// different swings, and every swing hurts each monster inside a circle in front of the hero.
class Sword : public Behaviour {
    SAGA_CLASS(Sword, Behaviour)
public:
    static void bind(ClassBuilder<Sword>& c);
    float timeBetwAttac = 0;
    float StartTimeBtwAttack = 0;
    ObjectRef attackPose;
    LayerMask whatIsMonster;
    float attackRange = 0;
    int damage = 0;
    Ref<Animator> PlayerAnim;
    ObjectRef AttackB2;
    ObjectRef AttackB3;

    void fixed_update() override { AttackSword(); }

    void AttackSword();
    void AttackByButton() { button_swing("Attack2"); }
    void AttackByButton2() { button_swing("NewAttack"); }
    void AttackByButton3() { button_swing("NewAttack2"); }
    void SetB2() { AttackB2->set_active(true); }
    void SetB3() { AttackB3->set_active(true); }

private:
    void button_swing(const char* trigger);
    // The swing itself: its animation, the circle's damage, and the cooldown.
    void swing(const char* trigger);
};

}  // namespace saga
