#pragma once

#include "enemies/enemy_base.h"
#include "platform/animation.h"
#include "platform/slider.h"
#include "platform/sound_source.h"

namespace saga {

// What the jotun warrior and Ratatosk share: health and its slider, a step per frame toward the
// hero, sight and three attack reaches, blood, loot and a trap that ends them at once. A base
// only: no scene adds it.
class BossWalker : public EnemyBase {
    SAGA_CLASS(BossWalker, EnemyBase)
public:
    static void bind(ClassBuilder<BossWalker>& c);
    float health = 0;
    Ref<Slider> healthBar;
    float speed = 0;  // world units per frame; 0 while attacking (or, for Ratatosk, hurt)
    float defSpeed = 0;
    float timeToDestroy = 0;
    bool isFacedRight = false;
    Ref<Animator> anim;
    Ref<Animator> CameraAnim;
    ObjectRef thisObject;
    ObjectRef target;
    float Distance = 0;
    float attackDistance = 0;
    float NearAttackDistance = 0;
    float visibleZone = 0;
    bool playerDetected = false;
    bool readyToAttack = false;
    bool NearAttack = false;
    bool monsterIsAttacking = false;
    TemplateRef blood;
    ObjectRef bloodPoint;
    Ref<SoundSource> Hit;
    TemplateRef deathEffect;
    TemplateRef BlackExplore;
    bool withLoot = false;
    TemplateRef loot;

    void StopMonster() { speed = 0; }
    void DropLoot() { drop_loot(withLoot, loot, bloodPoint); }
    void Fliping();
    void MoveR() { step(speed, true); }
    void MoveL() { step(speed, false); }

protected:
    BossWalker() = default;
    // A sword blow costs 20, with its sound and blood; a trap drops the loot and ends it at once.
    void sword_blow();
    void trap_contact(Collider& other);
    // The opening of each step of the main routine: the health bar, then the walkers' dying and
    // sight.
    void health_dying_and_sight();
};

}  // namespace saga
