#pragma once

#include <string>

#include "enemies/two_attack_walker.h"

namespace saga {

// The war chief: stops at his far reach to call his support, which comes `TimeToCall` seconds
// later; then he walks up to the hero and strikes from near.
class WarChief : public TwoAttackWalker {
    SAGA_CLASS(WarChief, TwoAttackWalker)
public:
    static void bind(ClassBuilder<WarChief>& c);
    ObjectRef Support;
    bool supportCalled = false;
    std::string Attack1;
    std::string Attack2;
    float Timer = 0;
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

protected:
    // "Idle" and the two attack bools off; no line.
    void chase_pose(bool right) override;
};

}  // namespace saga
