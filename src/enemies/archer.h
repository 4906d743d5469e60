#pragma once

#include "enemies/enemy_base.h"
#include "platform/animator.h"

namespace saga {

// A walker that shoots: it walks toward the hero it sees, takes its bow (far attack) within
// `attackDistance` and strikes (near attack) within `NearAttackDistance`. The arrows leave when
// the bow animation calls ArrowFire.
class Archer : public EnemyBase {
    SAGA_CLASS(Archer, EnemyBase)
public:
    static void bind(ClassBuilder<Archer>& c);
    Ref<Animator> anim;
    ObjectRef thisObject;
    ObjectRef target;
    float Distance = 0;
    float speed = 0;
    float defSpeed = 0;
    float visibleZone = 0;
    bool playerDetected = false;
    bool readyToAttack = false;
    float attackDistance = 0;
    bool NearAttack = false;
    float NearAttackDistance = 0;
    float timeToDestroy = 0;
    bool isFacedRight = false;
    int health = 0;
    bool isAttacking = false;
    Ref<Slider> healthBar;
    TemplateRef BlackExplore;
    ObjectRef hitFlash;
    ObjectRef arrowPoint;
    TemplateRef arrow;
    TemplateRef arrowLeft;

    void fixed_update() override;
    void on_trigger_enter(Collider& other) override;

    void Fliping();
    void MoveR() { step(speed, true); }
    void MoveL() { step(speed, false); }
    // Its own turns keep `isFacedRight` in step with the orientation.
    void FlipRight();
    void ArrowFire();
    void StopMonster() { speed = 0; }

private:
    void far_attack();
    void near_attack();
    // A fallen hero is let be: the archer stands idle with its bow lowered.
    void stand_down();
    void look();
    void walk(bool right);
};

}  // namespace saga
