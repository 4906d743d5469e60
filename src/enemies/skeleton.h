#pragma once

#include <string>

#include "enemies/melee_walker.h"

namespace saga {

// What the skeleton and the bad dwarf share: the fields and contacts of the walkers that run
// every physics step, carry loot and can be turned to stone. No scene can add it.
class SkeletonKind : public LootWalker {
    SAGA_CLASS(SkeletonKind, LootWalker)
public:
    static void bind(ClassBuilder<SkeletonKind>& c);
    std::string AttackName;
    bool MonsterStays = false;
    bool isDead = false;
    TemplateRef stonedDwarf;
    ObjectRef stonePosition;

    // A walker its scene marks dead never turns.
    void Fliping() override {
        if (!isDead) MeleeWalker::Fliping();
    }
    void StopMoving() {
        if (MonsterStays) speed = 0;
    }
    void ContinueMoving() {
        if (!MonsterStays) speed = defSpeed;
    }
    void FallenDown() { anim->set_bool("Fallen", true); }
    void deathExplore() { spawn_at(deathEffect, thisObject->position()); }

protected:
    SkeletonKind() = default;

    // The steps up to the sight test: health shown, speed reset, distance, dying. The reach
    // test follows in each walker, with its own setup.
    void begin_step();
    // The sword, the trap, and the sun when `stone` allows.
    void react(Collider& other, bool stone);
    // The attack bool off, and the chase line.
    void chase_pose(bool right) override;
};

// The skeleton: sees the hero, walks up to it step by step and strikes within reach; also the
// dwarf that sunlight turns to stone.
class Skeleton : public SkeletonKind {
    SAGA_CLASS(Skeleton, SkeletonKind)
public:
    static void bind(ClassBuilder<Skeleton>& c);
    bool isDwarf = false;

    void fixed_update() override;
    void on_trigger_enter(Collider& other) override { react(other, isDwarf); }
};

}  // namespace saga
