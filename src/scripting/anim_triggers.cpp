/*
 * Sets animator parameters when something enters or leaves a zone, or once when a component
 * starts. Each contact handler first tests the collider, either for the hero or for a tag, then
 * sets a parameter whose name is held in a string field. The components keep no record of past
 * contacts, so whatever lasts is held by the animator. Each bind registers the fields and declares
 * to saga check the same parameters that the handlers set, so a handler and its bind must change
 * together.
 */
#include "scripting/anim_triggers.h"

#include "common/tags.h"
#include "platform/class_builder.h"

namespace saga {

// Sets the bool once and does not watch it: if something else clears it later, this component
// leaves it cleared.
void SetBollActive::start() { anim->set_bool(BoolName, true); }

void AnimEnterExit_reuse::on_trigger_enter(Collider& other) {
    // The tag is read from the field at each contact, and the exit handler reads the same field,
    // so changing it while a body is inside also changes whether that body's exit counts.
    if (has_tag(other, tagOfObject.c_str())) anim->set_trigger(triggerNameEnter);
}

void AnimEnterExit_reuse::on_trigger_exit(Collider& other) {
    // Nobody counts the bodies inside: when two with this tag are in the zone, the first to leave
    // fires the exit trigger while the other is still there.
    if (has_tag(other, tagOfObject.c_str())) anim->set_trigger(triggerNameExit);
}

void AnimTrigger::on_trigger_enter(Collider& other) {
    // A bool, although the field's name says trigger. A second entry sets it true again, which
    // changes nothing.
    if (is_hero(other)) anim->set_bool(AnimTriggerName, true);
}

void AnimTriggerByAttack::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Sword)) anim->set_trigger(AnimTriggerName);
}

void NewAnimTrigger::on_trigger_enter(Collider& other) {
    if (has_tag(other, TriggerTag.c_str())) stateMachine->set_trigger(TriggerName);
}

void TrigAnimForIvor::on_trigger_enter(Collider& other) {
    // The animator is the one wired to this component, not one looked up from the collider that
    // entered.
    if (is_hero(other)) IvorAnim->set_trigger(NameOfAnimTrigger);
}

void SetBollActive::bind(ClassBuilder<SetBollActive>& c) {
    c.field("anim", &SetBollActive::anim, "the animator whose bool it sets").field("BoolName", &SetBollActive::BoolName, "the bool set true when it starts");
    // The animation parameters it sets, for saga check.
    c.sets_named_by(ParameterType::Bool, &SetBollActive::BoolName, &SetBollActive::anim);
}

// Two parameters are set, so two declarations follow, each pairing a name field with the animator
// that owns the parameter.
void AnimEnterExit_reuse::bind(ClassBuilder<AnimEnterExit_reuse>& c) {
    c.field("anim", &AnimEnterExit_reuse::anim, "the animator it drives")
        .field("tagOfObject", &AnimEnterExit_reuse::tagOfObject, "the tag of what sets off its triggers")
        .field("triggerNameEnter", &AnimEnterExit_reuse::triggerNameEnter, "fired as something so tagged enters")
        .field("triggerNameExit", &AnimEnterExit_reuse::triggerNameExit, "fired as something so tagged leaves");
    // The animation parameters it sets, for saga check.
    c.sets_named_by(ParameterType::Trigger, &AnimEnterExit_reuse::triggerNameEnter, &AnimEnterExit_reuse::anim)
        .sets_named_by(ParameterType::Trigger, &AnimEnterExit_reuse::triggerNameExit, &AnimEnterExit_reuse::anim);
    // The tag it compares with, for saga check.
    c.tag_field(&AnimEnterExit_reuse::tagOfObject);
}

// Declared as Bool to match set_bool in the handler; AnimTriggerByAttack has a field of the same
// name that is declared as Trigger.
void AnimTrigger::bind(ClassBuilder<AnimTrigger>& c) {
    c.field("anim", &AnimTrigger::anim, "the animator it drives").field("AnimTriggerName", &AnimTrigger::AnimTriggerName, "the bool set when the hero enters (it stays set)");
    // The animation parameters it sets, for saga check.
    c.sets_named_by(ParameterType::Bool, &AnimTrigger::AnimTriggerName, &AnimTrigger::anim);
}

void AnimTriggerByAttack::bind(ClassBuilder<AnimTriggerByAttack>& c) {
    c.field("anim", &AnimTriggerByAttack::anim, "the animator it drives").field("AnimTriggerName", &AnimTriggerByAttack::AnimTriggerName, "the trigger fired when the sword strikes it");
    // The animation parameters it sets, for saga check.
    c.sets_named_by(ParameterType::Trigger, &AnimTriggerByAttack::AnimTriggerName, &AnimTriggerByAttack::anim);
}

void NewAnimTrigger::bind(ClassBuilder<NewAnimTrigger>& c) {
    c.field("stateMachine", &NewAnimTrigger::stateMachine, "the animator it drives")
        .field("TriggerName", &NewAnimTrigger::TriggerName, "fired when something tagged TriggerTag enters")
        .field("TriggerTag", &NewAnimTrigger::TriggerTag, "the tag of what fires it");
    // The animation parameters it sets, for saga check.
    c.sets_named_by(ParameterType::Trigger, &NewAnimTrigger::TriggerName, &NewAnimTrigger::stateMachine);
    // The tag it compares with, for saga check.
    c.tag_field(&NewAnimTrigger::TriggerTag);
}

void TrigAnimForIvor::bind(ClassBuilder<TrigAnimForIvor>& c) {
    c.field("IvorAnim", &TrigAnimForIvor::IvorAnim, "the hero's animator").field("NameOfAnimTrigger", &TrigAnimForIvor::NameOfAnimTrigger, "the hero's trigger fired when he enters");
    // The animation parameters it sets, for saga check.
    c.sets_named_by(ParameterType::Trigger, &TrigAnimForIvor::NameOfAnimTrigger, &TrigAnimForIvor::IvorAnim);
}

}  // namespace saga
