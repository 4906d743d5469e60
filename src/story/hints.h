#pragma once

#include <string>

#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// A thought bubble shown when the hero passes, then removed after a while.
class Monologs : public Behaviour {
    SAGA_CLASS(Monologs, Behaviour)
public:
    static void bind(ClassBuilder<Monologs>& c);
    ObjectRef Hint;
    ObjectRef DestroyThis;
    float TimeToDestroy = 0;  // seconds

    void on_trigger_enter(Collider& other) override;
    void ShowHint();
};

// An animated hint: the hero passing sets its trigger, and the hint goes after a while.
class HintManager : public Behaviour {
    SAGA_CLASS(HintManager, Behaviour)
public:
    static void bind(ClassBuilder<HintManager>& c);
    Ref<Animator> anim;
    std::string AnimatorTrigger;
    float timeToDestroy = 0;  // seconds

    void start() override;
    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
