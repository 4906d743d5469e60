#pragma once

#include <string>

#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// Zones and start-ups that set a parameter of an animation named in the scene.

// Holds a bool of its animation true from the start.
class SetBollActive : public Behaviour {
    SAGA_CLASS(SetBollActive, Behaviour)
public:
    static void bind(ClassBuilder<SetBollActive>& c);
    Ref<Animator> anim;
    std::string BoolName;

    void start() override;
};

// One trigger as something tagged `tagOfObject` enters, another as it leaves.
class AnimEnterExit_reuse : public Behaviour {
    SAGA_CLASS(AnimEnterExit_reuse, Behaviour)
public:
    static void bind(ClassBuilder<AnimEnterExit_reuse>& c);
    Ref<Animator> anim;
    std::string tagOfObject;
    std::string triggerNameEnter;
    std::string triggerNameExit;

    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
};

// The hero entering sets a bool, which stays set after it leaves.
class AnimTrigger : public Behaviour {
    SAGA_CLASS(AnimTrigger, Behaviour)
public:
    static void bind(ClassBuilder<AnimTrigger>& c);
    Ref<Animator> anim;
    std::string AnimTriggerName;

    void on_trigger_enter(Collider& other) override;
};

// The hero's sword striking it sets a trigger.
class AnimTriggerByAttack : public Behaviour {
    SAGA_CLASS(AnimTriggerByAttack, Behaviour)
public:
    static void bind(ClassBuilder<AnimTriggerByAttack>& c);
    Ref<Animator> anim;
    std::string AnimTriggerName;

    void on_trigger_enter(Collider& other) override;
};

class NewAnimTrigger : public Behaviour {
    SAGA_CLASS(NewAnimTrigger, Behaviour)
public:
    static void bind(ClassBuilder<NewAnimTrigger>& c);
    Ref<Animator> stateMachine;
    std::string TriggerName;
    std::string TriggerTag;

    void on_trigger_enter(Collider& other) override;
};

// Makes the hero play a move of its own (a stumble, a duck) where it enters.
class TrigAnimForIvor : public Behaviour {
    SAGA_CLASS(TrigAnimForIvor, Behaviour)
public:
    static void bind(ClassBuilder<TrigAnimForIvor>& c);
    Ref<Animator> IvorAnim;
    std::string NameOfAnimTrigger;

    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
