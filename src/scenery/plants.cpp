#include "scenery/plants.h"

#include "common/tags.h"
#include "platform/animator.h"
#include "platform/class_builder.h"

namespace saga {

void Tree_opcity::on_trigger_enter(Collider& other) {
    if (is_hero(other)) anim->set_bool(NameOfBool, true);
}

void Tree_opcity::on_trigger_exit(Collider& other) {
    if (is_hero(other)) anim->set_bool(NameOfBool, false);
}

void Grass::start() { anim = object().get<Animator>(); }

void Grass::on_trigger_enter(Collider& other) {
    if (is_hero(other)) anim->set_trigger("move");
}

void Tree_opcity::bind(ClassBuilder<Tree_opcity>& c) {
    c.field("anim", &Tree_opcity::anim, "the tree's animator").field("NameOfBool", &Tree_opcity::NameOfBool, "the bool held true while the hero is inside");
    // The animation parameters it sets, for saga check.
    c.sets_named_by(ParameterType::Bool, &Tree_opcity::NameOfBool, &Tree_opcity::anim);
}

void Grass::bind(ClassBuilder<Grass>& c) {
    c.field("anim", &Grass::anim, "its animator, found when it starts (\"move\")");
    // The animation parameters it sets on its own animator, for saga check.
    c.sets(ParameterType::Trigger, "move");
}

}  // namespace saga
