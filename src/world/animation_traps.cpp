#include "world/animation_traps.h"

#include "common/tags.h"
#include "platform/registry.h"
#include "world/hero_contact.h"

namespace saga {

void StaticTrap::start() { anim = object().get<Animator>(); }

void StaticTrap::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Player) || has_tag(other, tags::Object) || has_tag(other, tags::Enemy))
        anim->set_trigger("TrapActive");
}

void TrapTrigger::start() { anim = object().get<Animator>(); }

void TrapTrigger::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Player) || has_tag(other, tags::Object)) anim->set_trigger("TrapOn");
}

void MovedTrap::on_trigger_enter(Collider& other) {
    if (hero_in(other)) anim->set_trigger("Fall");
}

void StaticTrap::bind(ClassBuilder<StaticTrap>& c) { c.field("anim", &StaticTrap::anim); }

void TrapTrigger::bind(ClassBuilder<TrapTrigger>& c) { c.field("anim", &TrapTrigger::anim); }

void MovedTrap::bind(ClassBuilder<MovedTrap>& c) { c.field("anim", &MovedTrap::anim); }

}  // namespace saga
