#pragma once

#include "platform/animator.h"
#include "platform/object.h"

namespace saga {

// Picks one of two attacks at random for its animation while the hero is within reach. Out of
// reach no attack is left pending, and at most one of the two is ever pending, so the machine
// never attacks the air nor strikes twice for one choice.
class RandomAttack : public Behaviour {
    SAGA_CLASS(RandomAttack, Behaviour)
public:
    static void bind(ClassBuilder<RandomAttack>& c);
    int NumberOfAttack = 1;  // 1 or 2
    Ref<Animator> anim;
    ObjectRef target;          // the hero; found by its tag when the scene leaves it empty
    float attackDistance = 0;  // reach, world units

    void start() override;
    void update() override;
    void RandomNumber();
    void SetAttackAnimation();

private:
    bool inReach_ = false;
};

}  // namespace saga
