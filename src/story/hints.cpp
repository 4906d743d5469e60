/*
 * Reacts to the hero's touch by showing a hint and scheduling a removal after a delay set in the
 * scene. One component switches on a separate object and removes whichever object it was given;
 * the other sets a trigger on its own animator and removes its own object.
 */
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
    // With TimeToDestroy at 5, touches at 0 s and 3 s still remove it at 5 s.
    game().destroy(&*DestroyThis, TimeToDestroy);
}

// Looked up once here, because the touch handler uses it without searching again.
void HintManager::start() { anim = object().get<Animator>(); }

void HintManager::on_trigger_enter(Collider& other) {
    if (!is_hero(other)) return;
    anim->set_trigger(AnimatorTrigger);
    // The whole object goes, animator included, so the delay has to outlast the animation.
    game().destroy(&object(), timeToDestroy);
}

void Monologs::bind(ClassBuilder<Monologs>& c) {
    c.field("Hint", &Monologs::Hint, "the hint shown when the hero touches it")
        .field("DestroyThis", &Monologs::DestroyThis, "removed TimeToDestroy after the hint is shown")
        .field("TimeToDestroy", &Monologs::TimeToDestroy, "how long after the hint is shown DestroyThis goes, seconds")
        .op("ShowHint", &Monologs::ShowHint);
}

void HintManager::bind(ClassBuilder<HintManager>& c) {
    c.field("anim", &HintManager::anim, "its animator, found when it starts")
        .field("AnimatorTrigger", &HintManager::AnimatorTrigger, "the trigger set on its animator when the hero touches it")
        .field("timeToDestroy", &HintManager::timeToDestroy, "how long after the hero touches it it goes, seconds");
    // The animation parameters it sets on its own animator, for saga check.
    c.sets_named_by(ParameterType::Trigger, &HintManager::AnimatorTrigger);
}

}  // namespace saga
