/*
 * Runs an archer one physics step at a time: turn to the hero, measure the distance, choose an
 * attack, then look and perhaps walk. The attack flags and the speed carry over from step to step,
 * so the order of the calls decides which step a change takes effect in. Arrows and blows arrive
 * outside that sequence, through ArrowFire and the trigger, and lost health is acted on at the
 * next step.
 */
#include "enemies/archer.h"

#include "common/tags.h"
#include "platform/class_builder.h"

namespace saga {

void Archer::fixed_update() {
    // Turning comes before the walk below, which picks its direction from isFacedRight.
    Fliping();
    show_health(healthBar, static_cast<float>(health));
    // Measured once, so every range test in this step works with the same number.
    Distance = distance_2d(thisObject->position(), target->position());
    if (dying_step(health <= 0, timeToDestroy)) death_effect(BlackExplore);
    if (hero_fallen()) {
        stand_down();
        return;
    }
    // The attacks read the near flag of the step before: it is measured after them.
    if (Distance < attackDistance && !NearAttack) far_attack();
    // NearAttack lets only one of the two attacks run in a step. With ranges of 8 and 2, a hero
    // who comes from 5 to 1.5 still meets the bow in that step; the flag is then raised and the
    // next step strikes.
    if (Distance <= NearAttackDistance && NearAttack) near_attack();
    // Once far_attack has set isAttacking, the archer is held still until the hero leaves both
    // ranges or falls.
    if (isAttacking) speed = 0;
    // Readiness is dropped only strictly beyond both ranges, and the archer may then walk in this
    // same step. At exactly attackDistance neither the bow nor this branch applies, so the flags
    // keep their values.
    if (Distance > attackDistance && Distance > NearAttackDistance) {
        anim->set_bool("Attack2", false);
        anim->set_bool("Attack1", false);
        readyToAttack = false;
        isAttacking = false;
    }
    // The returned value is not needed: the flag alone picks the attack in the next step.
    update_reach(Distance, NearAttackDistance, NearAttack);
    look();
    if (!playerDetected) return;
    if (isFacedRight && !readyToAttack) walk(true);
    if (!isFacedRight && !readyToAttack) walk(false);
}

// Runs again at each step while the hero stays in bow range, setting the same values. It spawns no
// arrow itself.
void Archer::far_attack() {
    readyToAttack = true;
    speed = 0;
    anim->set_bool("Run", false);
    anim->set_bool("Attack1", true);
    anim->set_bool("Attack2", false);
    isAttacking = true;
    say(enemy_texts::ReadyToAttack);
}

// Mirrors far_attack with the two attack parameters swapped, so that one is switched off as the
// other goes on.
void Archer::near_attack() {
    readyToAttack = true;
    speed = 0;
    anim->set_bool("Run", false);
    anim->set_bool("Attack2", true);
    anim->set_bool("Attack1", false);
    say(enemy_texts::ReadyToAttack);
}

void Archer::stand_down() {
    playerDetected = false;
    readyToAttack = false;
    isAttacking = false;
    speed = 0;
    anim->set_bool("Attack1", false);
    anim->set_bool("Attack2", false);
    anim->set_bool("Run", false);
    anim->set_bool("Idle", true);
}

// At exactly `visibleZone` both tests hold and the second wins: the hero is not seen.
void Archer::look() {
    if (Distance <= visibleZone) {
        playerDetected = true;
        anim->set_bool("Idle", false);
    }
    if (Distance >= visibleZone) {
        playerDetected = false;
        anim->set_bool("Idle", true);
        anim->set_bool("Run", false);
    }
}

// The move uses the speed left by the step before, so the first step after an attack stands.
void Archer::walk(bool right) {
    if (right) MoveR();
    else MoveL();
    // Restores the pace for the next step, so a zero set by StopMonster lasts for one walking
    // step.
    speed = defSpeed;
    anim->set_bool("Run", true);
    anim->set_bool("Attack1", false);
    anim->set_bool("Idle", false);
    say(enemy_texts::Chasing);
}

// The flag is toggled rather than set, so it has to match the orientation from the beginning; a
// wrong starting value would stay wrong through every turn.
void Archer::Fliping() {
    if (turn_toward(target->position())) isFacedRight = !isFacedRight;
}

void Archer::FlipRight() {
    EnemyBase::FlipRight();
    isFacedRight = !isFacedRight;
}

// A bow drawn as the hero fell is not loosed.
void Archer::ArrowFire() {
    // The side is read at the moment of the shot, so a turn made while the bow is drawn changes
    // which arrow appears.
    if (!hero_fallen()) spawn_at(isFacedRight ? arrow : arrowLeft, arrowPoint->position());
}

void Archer::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Sword)) {
        // Each blow takes 20: from 60 hit points the third one reaches 0, and the next physics
        // step finds the archer dying.
        sword_hit(health, 20);
        hitFlash->set_active(true);
    }
    if (has_tag(other, tags::Trap)) trap_death(BlackExplore, 0.5f);
}

void Archer::bind(ClassBuilder<Archer>& c) {
    c.field("anim", &Archer::anim, "its animator")
        .field("thisObject", &Archer::thisObject, "the body the distance to the hero is measured from")
        .field("target", &Archer::target, "the hero")
        .field("Distance", &Archer::Distance, "distance to the hero at the last physics step, world units")
        .field("speed", &Archer::speed, "world units per step move (each MoveR or MoveL)")
        .field("defSpeed", &Archer::defSpeed, "walking speed, world units per step move")
        .field("visibleZone", &Archer::visibleZone, "within this distance it sees the hero, world units")
        .field("playerDetected", &Archer::playerDetected, "it sees the hero")
        .field("readyToAttack", &Archer::readyToAttack, "an attack is readied: it walks no further")
        .field("attackDistance", &Archer::attackDistance, "within this distance it takes its bow, world units")
        .field("NearAttack", &Archer::NearAttack, "the hero is within the near reach")
        .field("NearAttackDistance", &Archer::NearAttackDistance, "within this distance it strikes instead, world units")
        .field("timeToDestroy", &Archer::timeToDestroy, "seconds from its death to its removal")
        .field("isFacedRight", &Archer::isFacedRight, "it faces right")
        .field("health", &Archer::health, "hit points; a sword blow takes 20, at 0 or below it dies")
        .field("isAttacking", &Archer::isAttacking, "an attack is under way: it stands")
        .field("healthBar", &Archer::healthBar, "the slider that shows its health")
        .field("BlackExplore", &Archer::BlackExplore, "the dark explosion of its death")
        .field("hitFlash", &Archer::hitFlash, "shown when a sword blow hits it")
        .field("arrowPoint", &Archer::arrowPoint, "where its arrows appear")
        .field("arrow", &Archer::arrow, "the arrow it shoots facing right")
        .field("arrowLeft", &Archer::arrowLeft, "the arrow it shoots facing left")
        .op("Fliping", &Archer::Fliping)
        .op("MoveR", &Archer::MoveR)
        .op("MoveL", &Archer::MoveL)
        .op("FlipLeft", &Archer::FlipLeft)
        .op("FlipRight", &Archer::FlipRight)
        .op("ArrowFire", &Archer::ArrowFire)
        .op("StopMonster", &Archer::StopMonster);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "Attack2", &Archer::anim)
        .sets(ParameterType::Bool, "Attack1", &Archer::anim)
        .sets(ParameterType::Bool, "Run", &Archer::anim)
        .sets(ParameterType::Bool, "Idle", &Archer::anim);
}

}  // namespace saga
