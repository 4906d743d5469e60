#pragma once

#include <string>

#include "enemies/melee_walker.h"

namespace saga {

// The walkers with a far and a near attack: the war chief, the fat draugr, and the bosses that
// walk (the jotun warrior, Ratatosk). The distance is measured every physics step and the rest of
// the cycle runs every frame; they share their contacts. No scene can add it.
class TwoAttackWalker : public LootWalker {
    SAGA_CLASS(TwoAttackWalker, LootWalker)
public:
    static void bind(ClassBuilder<TwoAttackWalker>& c);
    float NearAttackDistance = 0;
    bool NearAttack = false;

    void fixed_update() override { measure(); }
    // A sword blow costs 20, with its sound and blood; a trap drops the loot and ends the walker.
    void on_trigger_enter(Collider& other) override;

protected:
    TwoAttackWalker() = default;

    // The opening of each frame: the health shown; the dying rule with its loot, "Dead" and line;
    // the sight (out of sight the walker stands idle); the near reach.
    void begin_step();
    // Both attack bools set at once: `far` on the far attack's, `near` on the near one's.
    void attack_pose(const std::string& far_name, bool far, const std::string& near_name, bool near);
    // "Attack" and "Idle" off, on a step to the right "Attack1" and "Attack2" too, and the chase
    // line.
    void chase_pose(bool right) override;
};

}  // namespace saga
