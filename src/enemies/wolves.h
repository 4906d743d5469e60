#pragma once

#include "enemies/enemy_base.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/rigid_body.h"
#include "platform/slider.h"

namespace saga {

// What the wolf and the beast share: their common fields, facing by half turns that toggle
// `IsWatchingLeft`, step moves by `speed`, the scene's stop and damage, and the pieces of their
// frames. Each keeps the order its scenes know. No scene can add it.
class StepWalker : public EnemyBase {
    SAGA_CLASS(StepWalker, EnemyBase)
public:
    static void bind(ClassBuilder<StepWalker>& c);
    static constexpr float close_enough = 3;  // world units: the walkers stop this near the hero

    float speed = 0;
    float NewSpeed = 0;
    ObjectRef Boss;
    ObjectRef Player;
    float Distance = 0;
    bool IsWatchingLeft = false;
    Ref<Animator> anim;
    bool stop = false;
    float VisibleAre = 0;
    float timeToDestroy = 0;
    int health = 0;
    ObjectRef DamageSound;
    int randSound = 0;
    int randAttack = 0;
    float attackDistance = 0;
    bool IvorNearBoss = false;

    void Fliping() {
        if (turn_toward(Player->position())) IsWatchingLeft = !IsWatchingLeft;
    }
    void MoveR() { step(speed, true); }
    void MoveL() { step(speed, false); }
    void StopMovement() { stop = true; }
    void ProceedMovement() {
        stop = false;
        speed = NewSpeed;
    }
    void stopMove() {
        if (stop) speed = 0;
    }
    void takeDamage(int damage) { health -= damage; }

protected:
    StepWalker() = default;

    // The start of each frame: a stopped walker loses its speed, then the distance and the reach.
    void measure();
    // Beyond sight the walker stands idle.
    void rest_when_far();
    // The hero within reach, still alive and not fallen: a hero who is already dead is not
    // attacked again.
    bool attack_due();
    // Within sight and farther than `close_enough`: turn toward the hero and take one step.
    void walk();
};

// A wolf: walks up to the hero by step moves until it is 3 units away, attacks while the hero is
// within reach and alive, is pushed back by sword blows and may leave a bonus when it dies.
class wolfBeh : public StepWalker {
    SAGA_CLASS(wolfBeh, StepWalker)
public:
    static void bind(ClassBuilder<wolfBeh>& c);
    float PushPower = 0;
    Ref<RigidBody> rb;
    TemplateRef Effect;
    ObjectRef ThisObj;
    TemplateRef Bonus;
    bool MonsterWithBonus = false;

    void update() override;
    void on_trigger_enter(Collider& other) override;

private:
    // The death effect and the bonus, once per death, however long the dying lasts.
    void leave_remains();
};

// A beast built like the wolf, with a health bar, three random attacks and a camera shake.
class testmove1 : public StepWalker {
    SAGA_CLASS(testmove1, StepWalker)
public:
    static void bind(ClassBuilder<testmove1>& c);
    Ref<Animator> Camanim;
    Ref<Slider> healthBar;
    ObjectRef DamageSound2;
    ObjectRef DamageSoundDef;

    void update() override;
    void on_trigger_enter(Collider& other) override;

    void CamerShake();
};

}  // namespace saga
