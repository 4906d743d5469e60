#include "story/hints.h"

#include "common/tags.h"
#include "platform/animator.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Monologs::on_trigger_enter(Collider& other) {
    if (is_hero(other)) ShowHint();
}

// Shown again if touched again before it goes; the earliest removal stands.
void Monologs::ShowHint() {
    Hint->set_active(true);
    game().destroy(&*DestroyThis, TimeToDestroy);
}

void HintManager::start() { anim = object().get<Animator>(); }

void HintManager::on_trigger_enter(Collider& other) {
    if (!is_hero(other)) return;
    anim->set_trigger(AnimatorTrigger);
    game().destroy(&object(), timeToDestroy);
}

void Monologs::bind(ClassBuilder<Monologs>& c) {
    c.field("Hint", &Monologs::Hint)
        .field("DestroyThis", &Monologs::DestroyThis)
        .field("TimeToDestroy", &Monologs::TimeToDestroy)
        .op("ShowHint", &Monologs::ShowHint);
}

void HintManager::bind(ClassBuilder<HintManager>& c) {
    c.field("anim", &HintManager::anim)
        .field("AnimatorTrigger", &HintManager::AnimatorTrigger)
        .field("timeToDestroy", &HintManager::timeToDestroy);
    // The animation parameters it sets on its own animator, for saga check.
    c.sets_named_by(ParameterType::Trigger, &HintManager::AnimatorTrigger);
}

}  // namespace saga
