/*
 * Runs the two-attack walkers' contacts and the war chief's frame cycle. Distance is measured in
 * the physics step, while update reads it to go through the stages: a far pose that starts the
 * call, a wait on Timer, the arrival of the support, then the chase and the near attack.
 * attackDistance links these stages, since it holds the chief back during the wait and is set to 0
 * to release him. Within a frame the order matters, because later blocks overwrite the speed and
 * poses set by earlier ones.
 */
#include "enemies/war_chief.h"

#include "common/tags.h"
#include "platform/registry.h"

namespace saga {

void TwoAttackWalker::attack_pose(const std::string& far_name, bool far, const std::string& near_name, bool near) {
    // The far bool is written last, so if both names were the same parameter, the far value would
    // stand.
    anim->set_bool(near_name, near);
    anim->set_bool(far_name, far);
}

void TwoAttackWalker::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Sword)) {
        struck(20);
        spawn_at(blood, bloodPoint->position());
    }
    if (has_tag(other, tags::Trap)) trapped(withLoot, loot);
}

void TwoAttackWalker::bind(ClassBuilder<TwoAttackWalker>& c) {
    c.field("timeToDestroy", &TwoAttackWalker::timeToDestroy)
        .field("NearAttackDistance", &TwoAttackWalker::NearAttackDistance)
        .field("NearAttack", &TwoAttackWalker::NearAttack)
        .field("withLoot", &TwoAttackWalker::withLoot)
        .field("loot", &TwoAttackWalker::loot)
        .op("Fliping", &TwoAttackWalker::Fliping)
        .op("DropLoot", &TwoAttackWalker::DropLoot);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "Dead", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Idle", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Run", &MeleeWalker::anim);
}

void WarChief::update() {
    // Counting comes before the call below, so the frame that makes the call adds nothing. With
    // TimeToCall 2 and frames of 0.5 seconds, the support appears on the fourth frame after it.
    if (TimerIsActive) Timer += game().delta_time();
    speed = MonsterStays ? 0 : defSpeed;
    show_health(healthBar, health);
    dying_and_sight(*this);
    // supportCalled limits this to one call. A hero already in near reach does not set it off, so
    // the call can still come later.
    if (Distance < attackDistance && !NearAttack && !supportCalled) {
        supportCalled = true;
        speed = 0;
        anim->set_bool("Run", false);
        attack_pose(Attack1, true, Attack2, false);
        TimerIsActive = true;
        say(enemy_texts::ReadyToAttack);
    }
    // Only a call that is under way brings the support: a timer that already stands at its
    // delay before any call (a delay of 0 or less) would bring it at once, and again every frame.
    if (TimerIsActive && Timer >= TimeToCall) {
        Support->set_active(true);
        attackDistance = 0;
        TimerIsActive = false;
    }
    // Unlike the call, this repeats every frame while the hero stays near, undoing the speed reset
    // made at the top.
    if (Distance <= NearAttackDistance && NearAttack) {
        readyToAttack = true;
        speed = 0;
        anim->set_bool("Run", false);
        attack_pose(Attack1, false, Attack2, true);
        say(enemy_texts::ReadyToAttack);
    }
    // During the wait the hero is usually inside attackDistance, so this leaves the far pose
    // standing; it clears both poses once he is beyond both reaches.
    if (Distance > attackDistance && Distance > NearAttackDistance) attack_pose(Attack1, false, Attack2, false);
    // Within NearAttackDistance but with NearAttack false, readyToAttack keeps its earlier value.
    if (Distance > NearAttackDistance) readyToAttack = false;
    if (monsterIsAttacking) speed = 0;
    // Worked out once for both calls below, whereas isFacedRight is read again for the second: if
    // the first call turns him round, both run in the same frame.
    bool chasing = Distance > attackDistance && playerDetected && !readyToAttack;
    if (chasing && isFacedRight) chase(true);
    if (chasing && !isFacedRight) chase(false);
}

void WarChief::chase(bool right) {
    Fliping();
    if (right) MoveR();
    else MoveL();
    // Comes after the move, so a zero set for a running attack still applies to the move call
    // above.
    speed = defSpeed;
    anim->set_bool("Run", true);
    anim->set_bool("Idle", false);
    attack_pose(Attack1, false, Attack2, false);
}

// Attack1 and Attack2 hold parameter names chosen as data, so they are declared through their
// fields, while Run and Idle are fixed names.
void WarChief::bind(ClassBuilder<WarChief>& c) {
    c.field("Support", &WarChief::Support)
        .field("supportCalled", &WarChief::supportCalled)
        .field("Attack1", &WarChief::Attack1)
        .field("Attack2", &WarChief::Attack2)
        .field("Timer", &WarChief::Timer)
        .field("TimeToCall", &WarChief::TimeToCall)
        .field("TimerIsActive", &WarChief::TimerIsActive)
        .field("MonsterStays", &WarChief::MonsterStays)
        .op("StopMoving", &WarChief::StopMoving)
        .op("ContinueMoving", &WarChief::ContinueMoving)
        .field_order({"health", "healthBar", "speed", "defSpeed", "timeToDestroy", "isFacedRight", "anim",
                      "CameraAnim", "thisObject", "target", "Distance", "attackDistance", "NearAttackDistance",
                      "visibleZone", "playerDetected", "readyToAttack", "monsterIsAttacking", "NearAttack", "blood",
                      "bloodPoint", "Hit", "deathEffect", "BlackExplore", "Support", "supportCalled", "Attack1",
                      "Attack2", "Timer", "TimeToCall", "TimerIsActive", "MonsterStays", "withLoot", "loot"});
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "Run", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Idle", &MeleeWalker::anim)
        .sets_named_by(ParameterType::Bool, &WarChief::Attack1, &MeleeWalker::anim)
        .sets_named_by(ParameterType::Bool, &WarChief::Attack2, &MeleeWalker::anim);
}

}  // namespace saga
