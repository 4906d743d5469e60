#pragma once

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/rigid_body.h"
#include "platform/sound_source.h"

namespace saga {

// A barrel that takes a number of sword hits, chipping on each, and then breaks and drops a
// bonus; a trap breaks it at once.
class Barrel : public Behaviour {
    SAGA_CLASS(Barrel, Behaviour)
public:
    static void bind(ClassBuilder<Barrel>& c);
    int Lives = 0;
    ObjectRef ThisBarrel;
    float timeToDestroy = 0;
    Ref<RigidBody> rb;
    TemplateRef Part;
    TemplateRef Bonus;
    Ref<SoundSource> AudioS;

    void start() override;
    void on_trigger_enter(Collider& other) override;
    void BarrelParticle();
    void NewBonus();

private:
    void break_up();
};

// A bush cut with one sword hit.
class DestructibleBush : public Behaviour {
    SAGA_CLASS(DestructibleBush, Behaviour)
public:
    static void bind(ClassBuilder<DestructibleBush>& c);
    TemplateRef Effect;
    ObjectRef thsiObject;

    void on_trigger_enter(Collider& other) override;
};

// A trigger whose sword hit removes another object.
class Destroy_by_Attack : public Behaviour {
    SAGA_CLASS(Destroy_by_Attack, Behaviour)
public:
    static void bind(ClassBuilder<Destroy_by_Attack>& c);
    ObjectRef DestryThis;

    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
