#include "enemies/war_chief.h"

#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void WarChief::update() {
    if (TimerIsActive) Timer += game().delta_time();
    speed = MonsterStays ? 0 : defSpeed;
    begin_step();
    if (lets_fallen_hero_be({Attack1, Attack2})) return;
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
    if (Distance <= NearAttackDistance && NearAttack) {
        readyToAttack = true;
        speed = 0;
        anim->set_bool("Run", false);
        attack_pose(Attack1, false, Attack2, true);
        say(enemy_texts::ReadyToAttack);
    }
    if (Distance > attackDistance && Distance > NearAttackDistance) attack_pose(Attack1, false, Attack2, false);
    if (Distance > NearAttackDistance) readyToAttack = false;
    if (monsterIsAttacking) speed = 0;
    if (Distance > attackDistance && playerDetected) chase();
}

void WarChief::chase_pose(bool) {
    anim->set_bool("Idle", false);
    attack_pose(Attack1, false, Attack2, false);
}

void WarChief::bind(ClassBuilder<WarChief>& c) {
    c.field("Support", &WarChief::Support, "shown TimeToCall seconds after his call")
        .field("supportCalled", &WarChief::supportCalled, "he has called his support")
        .field("Attack1", &WarChief::Attack1, "the far attack's animation bool")
        .field("Attack2", &WarChief::Attack2, "the near attack's animation bool")
        .field("Timer", &WarChief::Timer, "seconds since the call")
        .field("TimeToCall", &WarChief::TimeToCall, "seconds from the call to the support showing")
        .field("TimerIsActive", &WarChief::TimerIsActive, "a call is under way")
        .field("MonsterStays", &WarChief::MonsterStays, "he stands: his speed is 0 while it holds")
        .op("StopMoving", &WarChief::StopMoving)
        .op("ContinueMoving", &WarChief::ContinueMoving)
        .field_order({"health", "healthBar", "speed", "defSpeed", "timeToDestroy", "isFacedRight", "anim",
                      "CameraAnim", "thisObject", "target", "Distance", "attackDistance", "NearAttackDistance",
                      "visibleZone", "playerDetected", "readyToAttack", "monsterIsAttacking", "NearAttack", "blood",
                      "bloodPoint", "Hit", "deathEffect", "BlackExplore", "Support", "supportCalled", "Attack1",
                      "Attack2", "Timer", "TimeToCall", "TimerIsActive", "MonsterStays", "withLoot", "loot"});
    // The animation parameters it sets, for saga check.
    c.sets_named_by(ParameterType::Bool, &WarChief::Attack1, &MeleeWalker::anim)
        .sets_named_by(ParameterType::Bool, &WarChief::Attack2, &MeleeWalker::anim);
}

}  // namespace saga
