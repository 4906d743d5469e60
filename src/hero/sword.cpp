/*
 * Swings the sword from the attack key or the screen buttons and hurts what stands in the hit
 * circle. Both ways go through swing, which starts the one cooldown they share. Only AttackSword
 * counts that cooldown down, so the buttons depend on its being called each fixed step.
 */
#include "hero/sword.h"

#include "common/hits.h"
#include "common/keys.h"
#include "hero/hit_circle.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Sword::AttackSword() {
    // The call that takes the timer past zero still returns. With 0.03 left and steps of 0.02 it
    // goes to 0.01, then -0.01, and the third call may swing.
    if (timeBetwAttac > 0) {
        timeBetwAttac -= game().delta_time();
        return;
    }
    // Held, not pressed: keeping the key down swings again after each cooldown.
    if (game().input().held(keys::Attack)) swing("Attack2");
}

void Sword::button_swing(const char* trigger) {
    if (timeBetwAttac > 0) return;
    swing(trigger);
}

// The buttons share the key's cooldown: swings that left it untouched could be tapped as fast as
// the screen takes presses, each one hurting at once.
void Sword::swing(const char* trigger) {
    PlayerAnim->set_trigger(trigger);
    // The damage falls at once, in the same call that sets the trigger, and does not wait for the
    // animation.
    for (SwingTarget* t : struck_in_circle<SwingTarget>(game(), attackPose->position(), attackRange, whatIsMonster))
        t->takeDamage(damage);
    timeBetwAttac = StartTimeBtwAttack;
}

void Sword::bind(ClassBuilder<Sword>& c) {
    c.field("timeBetwAttac", &Sword::timeBetwAttac, "cooldown left before the next swing, seconds")
        .field("StartTimeBtwAttack", &Sword::StartTimeBtwAttack, "cooldown after each swing, seconds")
        .field("attackPose", &Sword::attackPose, "centre of the hit circle")
        .field("whatIsMonster", &Sword::whatIsMonster, "the layers a swing hurts")
        .field("attackRange", &Sword::attackRange, "radius of the hit circle, world units")
        .field("damage", &Sword::damage, "taken from each monster in the circle per swing")
        .field("PlayerAnim", &Sword::PlayerAnim, "the hero's animator")
        .field("AttackB2", &Sword::AttackB2, "the second swing button, shown by SetB2")
        .field("AttackB3", &Sword::AttackB3, "the third swing button, shown by SetB3")
        .op("AttackSword", &Sword::AttackSword)
        .op("AttackByButton", &Sword::AttackByButton)
        .op("AttackByButton2", &Sword::AttackByButton2)
        .op("AttackByButton3", &Sword::AttackByButton3)
        .op("SetB2", &Sword::SetB2)
        .op("SetB3", &Sword::SetB3);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Attack2", &Sword::PlayerAnim)
        .sets(ParameterType::Trigger, "NewAttack", &Sword::PlayerAnim)
        .sets(ParameterType::Trigger, "NewAttack2", &Sword::PlayerAnim);
}

}  // namespace saga
