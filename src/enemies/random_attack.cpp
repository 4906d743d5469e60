/*
 * While the hero is within reach, each frame draws an attack number and sets the matching
 * animation trigger; out of reach both triggers are cleared. The reach result is kept in a member
 * between frames. The draw must come before the trigger is set, since the choice passes through
 * NumberOfAttack.
 */
#include "enemies/random_attack.h"

#include "enemies/conventions.h"
#include "hero/ivor.h"
#include "platform/animator.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void RandomAttack::start() {
    anim = object().get<Animator>();
    if (!target) target = find_hero_object(game());
}

void RandomAttack::update() {
    update_reach(distance_2d(object().position(), target->position()), attackDistance, inReach_);
    if (!inReach_) {
        anim->reset_trigger("Attack1");
        anim->reset_trigger("Attack2");
        return;
    }
    RandomNumber();
    SetAttackAnimation();
}

// The upper bound is exclusive, so this gives 1 or 2.
void RandomAttack::RandomNumber() { NumberOfAttack = game().random().range_int(1, 3); }

void RandomAttack::SetAttackAnimation() {
    if (NumberOfAttack == 1) {
        // The new draw may differ from the last frame's, whose trigger can still be waiting;
        // clearing the other one first leaves a single attack pending.
        anim->reset_trigger("Attack2");
        anim->set_trigger("Attack1");
    }
    if (NumberOfAttack == 2) {
        anim->reset_trigger("Attack1");
        anim->set_trigger("Attack2");
    }
}

void RandomAttack::bind(ClassBuilder<RandomAttack>& c) {
    c.field("NumberOfAttack", &RandomAttack::NumberOfAttack, "the attack last chosen: 1 or 2")
        .field("anim", &RandomAttack::anim, "its animator, found when it starts")
        .field("target", &RandomAttack::target, "the hero; found when it starts where the scene leaves it empty")
        .field("attackDistance", &RandomAttack::attackDistance, "reach: it attacks while the hero is within it, world units")
        .op("RandomNumber", &RandomAttack::RandomNumber)
        .op("SetAttackAnimation", &RandomAttack::SetAttackAnimation);
    // The animation parameters it sets on its own animator, for saga check.
    c.sets(ParameterType::Trigger, "Attack1")
        .sets(ParameterType::Trigger, "Attack2");
}

}  // namespace saga
