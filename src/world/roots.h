#pragma once

#include "hero/ivor.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/rigid_body.h"
#include "platform/sound_source.h"

namespace saga {

// Roots that hurt the hero every 2 s while he stays in them.
class RootTrap : public Behaviour {
    SAGA_CLASS(RootTrap, Behaviour)
public:
    static void bind(ClassBuilder<RootTrap>& c);
    float timer = 0;
    float defTimerValue = 0;
    Ref<SoundSource> DamageSound;
    bool InTrap = false;
    Ref<ivor> Ivor;

    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
};

// Roots across the way that take `Lives` sword cuts and break on the next.
class Root_Obstacle : public Behaviour {
    SAGA_CLASS(Root_Obstacle, Behaviour)
public:
    static void bind(ClassBuilder<Root_Obstacle>& c);
    int Lives = 0;
    ObjectRef ThisBarrel;
    float timeToDestroy = 0;
    Ref<RigidBody> rb;
    TemplateRef Part;
    TemplateRef DeathEffect;
    Ref<SoundSource> AudioS;

    void start() override;
    void on_trigger_enter(Collider& other) override;

    void Blood();
    void Death();
};

}  // namespace saga
