#pragma once

#include "hero/ivor.h"
#include "platform/object.h"

namespace saga {

// A health pick-up: 50 health for the hero, then it is gone.
class Heart : public Behaviour {
    SAGA_CLASS(Heart, Behaviour)
public:
    static void bind(ClassBuilder<Heart>& c);
    TemplateRef Effect;
    ObjectRef ThisObject;

    void on_trigger_enter(Collider& other) override;
};

// Sets the hero burning when it touches fire without its shield raised.
class IvorsEffects : public Behaviour {
    SAGA_CLASS(IvorsEffects, Behaviour)
public:
    static void bind(ClassBuilder<IvorsEffects>& c);
    ObjectRef FireEffect;
    Ref<ivor> Ivor;

    void start() override;
    void on_trigger_enter(Collider& other) override;
};

// Shows the health canvas only while the hero is inside the area.
class HideHealth : public Behaviour {
    SAGA_CLASS(HideHealth, Behaviour)
public:
    static void bind(ClassBuilder<HideHealth>& c);
    ObjectRef healthCanv;

    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
};

}  // namespace saga
