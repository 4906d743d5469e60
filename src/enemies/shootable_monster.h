#pragma once

#include <string>

#include "common/hits.h"
#include "enemies/enemy_base.h"
#include "platform/animator.h"

namespace saga {

// A monster that patrols between two turn markers, halts while the hero is inside its sight box
// and shoots at a fixed rate there. A sword swing dazes it and stops its shots until the scene
// allows them again.
class ShootableMonster : public EnemyBase, public SwingTarget {
    SAGA_CLASS(ShootableMonster, EnemyBase)
public:
    static void bind(ClassBuilder<ShootableMonster>& c);
    bool IsGhostMovable = false;
    TemplateRef effect;
    float timeToDestroy = 0;
    bool Rotated = false;
    float ScaleX = 1;
    float ScaleY = 1;
    float ScaleZ = 1;
    float defaultSpeed = 0;
    float Speed = 0;
    int health = 0;
    float dazedTime = 0;
    float startDazedTime = 0;
    float RangeX = 0;
    float RangeY = 0;
    TemplateRef bullet;
    ObjectRef visibleZone;
    float radiusTrigger = 0;
    bool playerChecked = false;
    LayerMask Player;
    Ref<Animator> anim;
    bool notUnderAttack = true;
    std::string ShootTriger;
    float SetDistance = 0;
    float fireRate = 0;
    float nextFire = 0;
    ObjectRef bulletAppears;
    TemplateRef DeathEffect;

    void start() override;
    void update() override;
    void fixed_update() override;
    void on_trigger_enter(Collider& other) override;

    void takeDamage(int damage) override;
    void NotUnderAttack() { notUnderAttack = true; }
    void StopAfterDeath() {
        defaultSpeed = 0;
        Speed = 0;
    }
    void StopMonster();
    void MoveGhostLeft();
    void MoveGhostRight();
    void CheckIfTimeToFire();
    void CheckPlayer();
};

}  // namespace saga
