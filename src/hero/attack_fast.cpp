/*
 * Finds the hero and his animator on its own object at the start, then passes the animator on
 * whenever a swing is asked for. Both must be there before the scene calls in, as the methods use
 * them unchecked.
 */
#include "hero/attack_fast.h"

#include "hero/ivor_attack.h"
#include "platform/animator.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void AttackFast::start() {
    Anim = object().get<Animator>();
    Ivor = object().get<ivor>();
}

// The fastAttack switch is handed on with the call rather than tested here, so random_swing is
// what honours it.
void AttackFast::Attack() { random_swing(game(), *Anim, fastAttack); }

void AttackFast::bind(ClassBuilder<AttackFast>& c) {
    c.field("Anim", &AttackFast::Anim, "its animator, found when it starts")
        .field("fastAttack", &AttackFast::fastAttack, "Attack plays a swing (off: it does nothing)")
        .field("Ivor", &AttackFast::Ivor, "the hero, found when it starts")
        .field("SpeedAfterHit", &AttackFast::SpeedAfterHit, "run speed ContinueRun gives the hero back, world units per second")
        .op("StopIvor", &AttackFast::StopIvor)
        .op("ContinueRun", &AttackFast::ContinueRun)
        .op("Attack", &AttackFast::Attack);
    // The animation parameters it sets on its own animator, for saga check.
    c.sets(ParameterType::Trigger, "Attack1")
        .sets(ParameterType::Trigger, "Attack2");
}

}  // namespace saga
