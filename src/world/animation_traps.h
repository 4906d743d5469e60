#pragma once

#include "platform/animator.h"
#include "platform/object.h"

namespace saga {

// Traps that only start their animation when something steps on them; the animated blades and
// colliders set up in the scene do the harm.

// Fires "TrapActive" for the hero, other objects and enemies.
class StaticTrap : public Behaviour {
    SAGA_CLASS(StaticTrap, Behaviour)
public:
    static void bind(ClassBuilder<StaticTrap>& c);
    Ref<Animator> anim;

    void start() override;
    void on_trigger_enter(Collider& other) override;
};

// Fires "TrapOn" for the hero and other objects.
class TrapTrigger : public Behaviour {
    SAGA_CLASS(TrapTrigger, Behaviour)
public:
    static void bind(ClassBuilder<TrapTrigger>& c);
    Ref<Animator> anim;

    void start() override;
    void on_trigger_enter(Collider& other) override;
};

// Fires "Fall" on an animation elsewhere in the scene when the hero steps on it.
class MovedTrap : public Behaviour {
    SAGA_CLASS(MovedTrap, Behaviour)
public:
    static void bind(ClassBuilder<MovedTrap>& c);
    Ref<Animator> anim;

    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
