#pragma once

#include "common/hub.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// The cave gate: opens for the hero who holds the cave key, or its own key; otherwise hints that
// a key is needed.
class Gates : public Behaviour {
    SAGA_CLASS(Gates, Behaviour)
public:
    static void bind(ClassBuilder<Gates>& c);
    Ref<Animator> anim;
    bool keyTaked = false;
    ObjectRef Hint;
    Ref<Hub> gm;
    ObjectRef Sounds;
    ObjectRef Sounds2;

    void start() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
    void OpenDoor();
    void HideHint();
};

// A key bound to one gate: the hero touching it unlocks that gate.
class GatesKey : public Behaviour {
    SAGA_CLASS(GatesKey, Behaviour)
public:
    static void bind(ClassBuilder<GatesKey>& c);
    Ref<Gates> gate;

    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
