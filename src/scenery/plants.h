#pragma once

#include <string>

#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// A tree that turns see-through while the hero walks behind it: a bool of its animation is held
// true while the hero is inside.
class Tree_opcity : public Behaviour {
    SAGA_CLASS(Tree_opcity, Behaviour)
public:
    static void bind(ClassBuilder<Tree_opcity>& c);
    Ref<Animator> anim;
    std::string NameOfBool;

    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
};

// Grass that sways when the hero walks into it.
class Grass : public Behaviour {
    SAGA_CLASS(Grass, Behaviour)
public:
    static void bind(ClassBuilder<Grass>& c);
    Ref<Animator> anim;

    void start() override;
    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
