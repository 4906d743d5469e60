#pragma once

#include <string>

#include "common/tags.h"
#include "enemies/monster.h"
#include "enemies/random_attack.h"
#include "hero/unit.h"
#include "platform/animator.h"

namespace saga {

// The companion: walks after the hero once it is within sight, stands by it, and shows what it
// does through the integer animation parameter "State".
class FollowIvor : public Unit {
    SAGA_CLASS(FollowIvor, Unit)
public:
    static void bind(ClassBuilder<FollowIvor>& c);
    using CharState = Monster::CharState;

    float speed = 0;
    float setSpeed = 0;
    float stoppingDistance = 0;
    ObjectRef thisObject;
    ObjectRef target;
    float Distance = 0;
    Ref<Animator> animator;
    float valueDistance = 10;
    std::string TargetTeg = tags::Player;
    Ref<RandomAttack> RA;
    int Stop = 0;

    void awake() override;
    void start() override;
    void update() override;

    void Fliping();
    void mIdle() { State(CharState::Idle); }
    void mRun() { State(CharState::Run); }
    void MonsterAttack() { State(CharState::Attack); }
    void StopMonser() {}

private:
    void State(CharState s);
};

}  // namespace saga
