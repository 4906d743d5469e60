#include "world/animation_traps.h"

#include "common/tags.h"
#include "platform/animator.h"
#include "platform/class_builder.h"
#include "world/hero_contact.h"

namespace saga {

void StaticTrap::start() { anim = object().get<Animator>(); }

void StaticTrap::on_trigger_enter(Collider& other) {
    if (is_hero(other) || has_tag(other, tags::Object) || has_tag(other, tags::Enemy))
        anim->set_trigger("TrapActive");
}

void TrapTrigger::start() { anim = object().get<Animator>(); }

void TrapTrigger::on_trigger_enter(Collider& other) {
    if (is_hero(other) || has_tag(other, tags::Object)) anim->set_trigger("TrapOn");
}

void MovedTrap::on_trigger_enter(Collider& other) {
    if (hero_in(other)) anim->set_trigger("Fall");
}

void StaticTrap::bind(ClassBuilder<StaticTrap>& c) {
    c.field("anim", &StaticTrap::anim, "its animator, found when it starts");
    // The animation parameters it sets on its own animator, for saga check.
    c.sets(ParameterType::Trigger, "TrapActive");
}

void TrapTrigger::bind(ClassBuilder<TrapTrigger>& c) {
    c.field("anim", &TrapTrigger::anim, "its animator, found when it starts");
    // The animation parameters it sets on its own animator, for saga check.
    c.sets(ParameterType::Trigger, "TrapOn");
}

void MovedTrap::bind(ClassBuilder<MovedTrap>& c) {
    c.field("anim", &MovedTrap::anim, "the animator whose \"Fall\" it fires when the hero steps on it");
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Fall", &MovedTrap::anim);
}

}  // namespace saga
