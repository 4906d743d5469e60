#pragma once
#include "platform/object.h"


namespace saga {

// The frost hazards of the giant's fight.

// Shows its object again every `time` seconds, after the object has hidden itself.
class FROST_TIMER : public Behaviour {
    SAGA_CLASS(FROST_TIMER, Behaviour)
public:
    static void bind(ClassBuilder<FROST_TIMER>& c);
    float timer = 0;  // seconds since the last showing
    float time = 0;   // the period
    ObjectRef showThis;

    void update() override;
};

// A frost ball: it bursts where it touches the ground or the hero, and is gone.
class FrostBall : public Behaviour {
    SAGA_CLASS(FrostBall, Behaviour)
public:
    static void bind(ClassBuilder<FrostBall>& c);
    TemplateRef effect;
    ObjectRef EffectPosition;

    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
