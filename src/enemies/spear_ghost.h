#pragma once

#include <string>

#include "enemies/enemy_base.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/rigid_body.h"

namespace saga {

// A ghost that patrols between two turn markers and throws a spear when its animation says so.
// Any sword, spear or trap ends it.
class GhostConroller : public EnemyBase {
    SAGA_CLASS(GhostConroller, EnemyBase)
public:
    static void bind(ClassBuilder<GhostConroller>& c);
    Ref<Animator> anim;
    std::string AnimationTriggerName;
    float GhostSpeed = 0;
    bool IsGhostMovable = false;
    TemplateRef effect;
    bool Rotated = false;
    TemplateRef GhostSpear;
    Vec3 SpearAppearsHere;
    float ScaleX = 1;
    float ScaleY = 1;
    float ScaleZ = 1;

    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;

    void MoveGhostLeft() { glide(GhostSpeed * game().delta_time(), false); }
    void MoveGhostRight() { glide(GhostSpeed * game().delta_time(), true); }
    void SpearThrow();
};

// The ghost's thrown spear: one impulse the way its thrower patrols, and a short life.
class TestSpearThrowwing : public Behaviour {
    SAGA_CLASS(TestSpearThrowwing, Behaviour)
public:
    static void bind(ClassBuilder<TestSpearThrowwing>& c);
    Ref<RigidBody> rb;
    float speed = 5;
    float TimeToDestroy = 0.5f;  // seconds of flight
    float ThrowPower = 0;
    bool ThrowSpear = false;  // throw once more in the next frame
    Ref<GhostConroller> GC;   // the thrower: its `Rotated` tells which way

    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;

    void Shoot();
};

}  // namespace saga
