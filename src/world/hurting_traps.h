#pragma once

#include "hero/ivor.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/rigid_body.h"
#include "platform/sound_source.h"

namespace saga {

// Hazards that hurt the hero on touching him, some knocking him over as well.

// One hit to the hero per contact.
class Traps : public Behaviour {
    SAGA_CLASS(Traps, Behaviour)
public:
    void on_trigger_enter(Collider& other) override;
};

// Knocks the hero over and pushes his body along +x, and hurts him.
class TrapPush : public Behaviour {
    SAGA_CLASS(TrapPush, Behaviour)
public:
    static void bind(ClassBuilder<TrapPush>& c);
    Ref<ivor> Ivor;
    Ref<RigidBody> rb;
    float PushPower = 0;

    void on_trigger_enter(Collider& other) override;
};

// A hammer that strikes from the left: a hit knocks the hero over and throws him right and up
// once, then the hammer rests for `time` seconds.
class HammerLeft : public Behaviour {
    SAGA_CLASS(HammerLeft, Behaviour)
public:
    static void bind(ClassBuilder<HammerLeft>& c);
    float HitForce = 0;
    float JumpForce = 0;
    Ref<RigidBody> rb;
    Ref<Animator> IvorAnim;
    Ref<SoundSource> damageSound;
    float timer = 0;
    float time = 0;
    bool pushed = false;

    void start() override;
    void update() override;
    void fixed_update() override;
    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
