/*
 * Deals the hero's damage on a countdown and, separately, plays a random swing animation. The
 * update looks at the attack key when the countdown has run out and hurts each target in the
 * circle once; attackForIvor only sets an animation trigger and hurts nobody, so the two are not
 * tied in time.
 */
#include "hero/ivor_attack.h"

#include "common/hits.h"
#include "common/keys.h"
#include "hero/hit_circle.h"
#include "platform/animator.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

// The upper bound is left out, so the draw is 0 or 1 and both swings are equally likely. It is
// made even when the gate is closed.
void random_swing(Game& game, Animator& anim, bool gate) {
    int which = game.random().range_int(0, 2);
    if (gate) anim.set_trigger(which == 0 ? "Attack1" : "Attack2");
}

// The strike answers the attack key: the pause key, which the pause menu answers too, would
// strike at every pause.
void ivorAttack::update() {
    // Zero still counts as waiting, so a frame without a strike lies between two looks even when
    // the interval is 0.
    if (timeBetweenAttack >= 0) {
        timeBetweenAttack -= game().delta_time();
        return;
    }
    if (game().input().held(keys::Attack))
        for (StrikeTarget* t : struck_in_circle<StrikeTarget>(game(), attackPos->position(), attackRange, whatIsEnemies))
            t->takeDamage(damage);
    // Restarts whether or not the key was held, so a press between two looks takes effect at the
    // next one only if it is still held then.
    timeBetweenAttack = startTimeBetweenAttack;
}

void ivorAttack::bind(ClassBuilder<ivorAttack>& c) {
    c.field("Anim", &ivorAttack::Anim, "the hero's animator, found when it starts")
        .field("timeBetweenAttack", &ivorAttack::timeBetweenAttack, "countdown to the next look at the attack key, seconds")
        .field("startTimeBetweenAttack", &ivorAttack::startTimeBetweenAttack, "seconds between two looks at the attack key")
        .field("whatIsEnemies", &ivorAttack::whatIsEnemies, "the layers a strike hurts")
        .field("attackPos", &ivorAttack::attackPos, "centre of the hit circle")
        .field("attackRange", &ivorAttack::attackRange, "radius of the hit circle, world units")
        .field("damage", &ivorAttack::damage, "taken from each enemy in the circle per strike")
        .field("ivorattack", &ivorAttack::ivorattack, "attackForIvor plays a swing animation")
        .op("attackForIvor", &ivorAttack::attackForIvor);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Attack1")
        .sets(ParameterType::Trigger, "Attack2");
}

}  // namespace saga
