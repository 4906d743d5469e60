#pragma once

#include "enemies/enemy_base.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/slider.h"

namespace saga {

// The operations the wolf and the beast share, on their own fields of the same names: facing by
// half turns that toggle `IsWatchingLeft`, step moves by `speed`, and the scene's stop and damage.
template <class W>
class StepWalker {
public:
    void Fliping() {
        Object& o = self().object();
        if (!on_local_right(o, self().Player->position())) return;
        half_turn(o);
        self().IsWatchingLeft = !self().IsWatchingLeft;
    }
    void MoveR() { step_move(self().object(), self().speed, true); }
    void MoveL() { step_move(self().object(), self().speed, false); }
    void StopMovement() { self().stop = true; }
    void ProceedMovement() {
        self().stop = false;
        self().speed = self().NewSpeed;
    }
    void stopMove() {
        if (self().stop) self().speed = 0;
    }
    void takeDamage(int damage) { self().health -= damage; }

private:
    W& self() { return static_cast<W&>(*this); }
};

// A wolf: walks up to the hero by step moves until it is 3 units away, attacks while the hero is
// within reach and alive, is pushed back by sword blows and may leave a bonus when it dies.
class wolfBeh : public EnemyBase, public StepWalker<wolfBeh> {
    SAGA_CLASS(wolfBeh, EnemyBase)
public:
    static void bind(ClassBuilder<wolfBeh>& c);
    float speed = 0;     // world units per step move
    float NewSpeed = 0;  // walking speed
    ObjectRef Boss;      // the body the distance is measured from
    ObjectRef Player;
    float Distance = 0;
    bool IsWatchingLeft = false;  // moves left; toggled at each half turn
    Ref<Animator> anim;
    bool stop = false;
    float VisibleAre = 0;  // sight radius
    float timeToDestroy = 0;
    int health = 0;
    ObjectRef DamageSound;
    int randSound = 0;
    int randAttack = 0;
    float attackDistance = 0;
    bool IvorNearBoss = false;
    float PushPower = 0;
    Ref<RigidBody> rb;
    TemplateRef Effect;
    ObjectRef ThisObj;  // where the death effect and the bonus appear
    TemplateRef Bonus;
    bool MonsterWithBonus = false;

    void update() override;
    void on_trigger_enter(Collider& other) override;

private:
    // The death effect and the bonus, once per death, however long the dying lasts.
    void leave_remains();
};

// A beast built like the wolf, with a health bar, three random attacks and a camera shake.
class testmove1 : public EnemyBase, public StepWalker<testmove1> {
    SAGA_CLASS(testmove1, EnemyBase)
public:
    static void bind(ClassBuilder<testmove1>& c);
    float speed = 0;
    float NewSpeed = 0;
    ObjectRef Boss;
    ObjectRef Player;
    float Distance = 0;
    bool IsWatchingLeft = false;
    Ref<Animator> anim;
    Ref<Animator> Camanim;  // the camera rig's
    bool stop = false;
    float VisibleAre = 0;
    float timeToDestroy = 0;
    int health = 0;
    Ref<Slider> healthBar;
    ObjectRef DamageSound;
    ObjectRef DamageSound2;
    ObjectRef DamageSoundDef;
    int randSound = 0;   // last sound choice
    int randAttack = 0;  // last attack choice
    float attackDistance = 0;
    bool IvorNearBoss = false;

    void update() override;
    void on_trigger_enter(Collider& other) override;

    void CamerShake();
};

}  // namespace saga
