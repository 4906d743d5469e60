/*
 * Drives a walking fighter from two loops over state it largely inherits: fixed_update() spends
 * the one-off leaps on the rigid body, while update() picks an attack by distance and then chases.
 * Starting an attack only halts it, sets a pose and says a line; the arrow itself comes from
 * shoot(), which bind() offers as an op along with RatatoskJumping() and damged(). start() has to
 * run before any jump, since it finds the body they push.
 */
#include "bosses/rararosk_beh.h"

#include <string_view>

#include "common/tags.h"
#include "platform/class_builder.h"

namespace saga {

void RararoskBeh::start() {
    rb = object().get<RigidBody>();
    BossWalker::start();
}

void RararoskBeh::fixed_update() {
    measure();
    // +1 when the horizontal push goes the way it faces.
    float ahead = isFacedRight ? 1.0f : -1.0f;
    if (Distance < LowHealthJumpReach && health < LowHealth && jumped) {
        // Facing right with JumpForceRight 4, this pushes x by -4, while the archer's leap below
        // pushes by +4. Clearing the flag makes the leap one-off; as the flag defaults to false,
        // there is no leap until something sets it.
        rb->add_impulse({-ahead * JumpForceRight, JumpForce});
        jumped = false;
    }
    if (heIsArcher && Distance < ArcherJumpReach && jumped2) {
        rb->add_impulse({ahead * JumpForceRight, JumpForce});
        jumped2 = false;
    }
}

void RararoskBeh::update() {
    begin_step();
    // When this returns true the step ends here: no attack starts and no chase follows.
    if (lets_fallen_hero_be({"Attack", "Attack1", "Attack2", "Shoot"})) return;

    // At most one of these three attacks starts in a step: NearAttack parts the third from the
    // first two, and heIsArcher parts those from each other.
    if (Distance < attackDistance && !NearAttack && !heIsArcher) start_attack("Attack1", enemy_texts::ReadyToAttack);
    if (Distance < attackDistance && !NearAttack && heIsArcher) start_attack("Shoot", "Ratatosk ARCHER  shoots!");
    if (Distance <= NearAttackDistance && NearAttack) start_attack("Attack2", enemy_texts::ReadyToAttack);
    // Poses are cleared only beyond both distances. With attackDistance 5 and NearAttackDistance
    // 2, a hero at exactly 5 starts no attack and clears no pose.
    if (Distance > attackDistance && Distance > NearAttackDistance)
        for (const char* b : {"Attack2", "Attack1", "Shoot"}) anim->set_bool(b, false);
    if (Distance > attackDistance) readyToAttack = false;
    // Has to come before chase(), so that a step taken in mid-attack is walked at speed 0.
    if (monsterIsAttacking) speed = 0;
    if (playerDetected) chase();
}

void RararoskBeh::start_attack(const char* pose, const char* line) {
    readyToAttack = true;
    speed = 0;
    anim->set_bool("Run", false);
    // The string_view compares the text, where two const char* would compare addresses. For
    // "Shoot" this sets Attack1 and Attack2 false and Shoot true; "Attack" is not in the list and
    // keeps its value.
    for (const char* p : {"Attack1", "Attack2", "Shoot"}) anim->set_bool(p, std::string_view(p) == pose);
    say(line);
}

// A blow or an attack may have set the speed to 0: the step it walks then stands.
void RararoskBeh::chase_pose(bool) {
    for (const char* b : {"Attack", "Idle", "Attack1", "Attack2", "Shoot"}) anim->set_bool(b, false);
    say(enemy_texts::Chasing);
}

void RararoskBeh::shoot() { spawn_at(isFacedRight ? bullet : bulletLeft, bulletPoint->position()); }

// The jump its animation gives: up by `JumpForce` and ahead, the way it faces, by `JumpForceRight`,
// as the fields name them.
void RararoskBeh::RatatoskJumping() {
    float ahead = isFacedRight ? 1.0f : -1.0f;
    // Forces, not impulses: the same number moves it far less here than in a leap, as 500 newtons
    // over a 0.02 s step add only 10 newton-seconds. No flag is tested, so every call pushes
    // again.
    rb->add_force({0, JumpForce});
    rb->add_force({ahead * JumpForceRight, 0});
}

void RararoskBeh::damged() {
    anim->set_trigger("Damaged");
    speed = 0;
}

void RararoskBeh::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Sword)) {
        speed = 0;
        damged();
    }
    // Runs for every contact, the sword's included: damged() only plays the reaction and halts,
    // and takes no health itself.
    TwoAttackWalker::on_trigger_enter(other);
}

void RararoskBeh::bind(ClassBuilder<RararoskBeh>& c) {
    c.field("rb", &RararoskBeh::rb, "its body, found when it starts; the jumps push it")
        .field("JumpForce", &RararoskBeh::JumpForce,
               "upward push of its jumps: newton-seconds for the one-off leaps, newtons in RatatoskJumping")
        .field("JumpForceRight", &RararoskBeh::JumpForceRight,
               "push along x of its jumps (backward in the low-health leap, ahead the way it faces otherwise): "
               "newton-seconds for the one-off leaps, newtons in RatatoskJumping")
        .field("jumped", &RararoskBeh::jumped, "the low-health leap is still to come")
        .field("jumped2", &RararoskBeh::jumped2, "the archer's leap is still to come")
        .field("heIsArcher", &RararoskBeh::heIsArcher,
               "it shoots arrows instead of its far attack, and leaps once when the hero comes near")
        .field("bullet", &RararoskBeh::bullet, "the arrow shot while it faces right")
        .field("bulletLeft", &RararoskBeh::bulletLeft, "the arrow shot while it faces left")
        .field("bulletPoint", &RararoskBeh::bulletPoint, "where its arrows appear")
        .op("shoot", &RararoskBeh::shoot)
        .op("RatatoskJumping", &RararoskBeh::RatatoskJumping)
        .op("damged", &RararoskBeh::damged);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Damaged", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Attack", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Attack1", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Attack2", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Shoot", &MeleeWalker::anim);
}

}  // namespace saga
