#pragma once

#include "hero/ivor.h"
#include "platform/object.h"

namespace saga {

// A magic staff that shoots fire balls at the hero while he is in range, reloading for a number
// of frames; one sword cut destroys it.
class Shot_Staff : public Behaviour {
    SAGA_CLASS(Shot_Staff, Behaviour)
public:
    static void bind(ClassBuilder<Shot_Staff>& c);
    ObjectRef firePoint;
    TemplateRef fireBall;
    float timer = 0;
    float timeBetweenFire = 0;
    float health = 0;
    TemplateRef Effect;
    float Distance = 0;
    float attackDistance = 0;
    ObjectRef target;
    Ref<ivor> Ivor;

    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;
};

// The staff's fire ball: homes in on the hero; the raised shield sends it back along +x, where
// its own sword hit box can strike the staff.
class FireBall : public Behaviour {
    SAGA_CLASS(FireBall, Behaviour)
public:
    static void bind(ClassBuilder<FireBall>& c);
    float speed = 0;
    float BackSpeed = 0;
    Ref<ivor> Ivor;
    ObjectRef target;
    bool back = false;
    ObjectRef swordTrigger;
    ObjectRef flame1;
    ObjectRef flame2;

    void start() override;
    void fixed_update() override;
    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
