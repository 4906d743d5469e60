#pragma once

#include "enemies/two_attack_walker.h"

namespace saga {

// What the jotun warrior and Ratatosk add to the two-attack walkers: the distance measured once
// before the first frame too, the turns their scenes name, and the order of fields their scenes
// know. A base only: no scene adds it.
class BossWalker : public TwoAttackWalker {
    SAGA_CLASS(BossWalker, TwoAttackWalker)
public:
    static void bind(ClassBuilder<BossWalker>& c);

    // So that a frame before the first physics step does not see the hero at distance 0 and
    // strike.
    void start() override { measure(); }

protected:
    BossWalker() = default;
};

}  // namespace saga
