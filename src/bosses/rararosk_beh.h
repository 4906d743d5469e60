#pragma once

#include "bosses/boss_walker.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/rigid_body.h"

namespace saga {

// Ratatosk: a walker like the jotun warrior, with two attack ranges, that can be set up as an
// archer (`heIsArcher`: it shoots where the melee fighter strikes from afar) and makes two one-off
// jumps when the hero comes close. A sword blow halts it for a step and costs it 20; a trap ends
// it at once.
class RararoskBeh : public BossWalker {
    SAGA_CLASS(RararoskBeh, BossWalker)
public:
    static void bind(ClassBuilder<RararoskBeh>& c);
    Ref<RigidBody> rb;
    float JumpForce = 0;       // upward
    float JumpForceRight = 0;  // along x
    bool jumped = false;   // the low-health jump is still to come
    bool jumped2 = false;  // the archer's jump is still to come
    bool heIsArcher = false;
    TemplateRef bullet;      // an arrow flying right
    TemplateRef bulletLeft;  // an arrow flying left
    ObjectRef bulletPoint;

    // The one-off jumps: below this health and within this distance of the hero it leaps away
    // once; an archer leaps once within the second distance.
    static constexpr float LowHealth = 300;
    static constexpr float LowHealthJumpReach = 6;
    static constexpr float ArcherJumpReach = 8;

    void start() override;
    void update() override;
    void fixed_update() override;
    void on_trigger_enter(Collider& other) override;

    void shoot();
    void RatatoskJumping();
    void damged();

protected:
    // "Attack", "Idle" and all three attack poses off, and the chase line.
    void chase_pose(bool right) override;

private:
    // Readies an attack: it halts and shows `pose` alone among its attack poses.
    void start_attack(const char* pose, const char* line);
};

}  // namespace saga
