#pragma once

#include <string>

#include "enemies/melee_walker.h"

namespace saga {

// What the war chief and the fat draugr share: a far and a near attack, the distance measured
// every physics step and the rest of the cycle every frame, loot, and their contacts. No scene
// can add it.
class TwoAttackWalker : public MeleeWalker {
    SAGA_CLASS(TwoAttackWalker, MeleeWalker)
public:
    static void bind(ClassBuilder<TwoAttackWalker>& c);
    float timeToDestroy = 0;
    float NearAttackDistance = 0;
    bool NearAttack = false;  // the hero is within the near reach
    bool withLoot = false;
    TemplateRef loot;

    void fixed_update() override { measure(); }
    void on_trigger_enter(Collider& other) override;

    void Fliping() { face(); }
    void DropLoot() { drop_loot(withLoot, loot, bloodPoint); }

protected:
    TwoAttackWalker() = default;

    // Both attack bools set at once: `far` on the far attack's, `near` on the near one's.
    void attack_pose(const std::string& far_name, bool far, const std::string& near_name, bool near);
};

// The war chief: stops at his far reach to call his support, which comes `TimeToCall` seconds
// later; then he walks up to the hero and strikes from near.
class WarChief : public TwoAttackWalker {
    SAGA_CLASS(WarChief, TwoAttackWalker)
public:
    static void bind(ClassBuilder<WarChief>& c);
    ObjectRef Support;
    bool supportCalled = false;
    std::string Attack1;  // the far attack's bool parameter
    std::string Attack2;  // the near attack's bool parameter
    float Timer = 0;      // seconds since the call
    float TimeToCall = 0;
    bool TimerIsActive = false;
    bool MonsterStays = false;

    void update() override;

    void StopMoving() {
        if (MonsterStays) speed = 0;
    }
    void ContinueMoving() {
        if (!MonsterStays) speed = defSpeed;
    }

private:
    void chase(bool right);
};

}  // namespace saga
