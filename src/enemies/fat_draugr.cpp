/*
 * Picks between a far strike, a near strike and a chase once per frame. update refreshes the
 * dying, sight and near-reach state first, since the strike tests read NearAttack, and the strikes
 * then set readyToAttack, which holds back the chase. strike zeroes speed and chase restores it
 * after moving.
 */
#include "enemies/fat_draugr.h"

#include "platform/registry.h"

namespace saga {

// The speed is not reset at the start of a frame: a move uses what the previous frame left.
void FatDraugr::update() {
    show_health(healthBar, health);
    dying_and_sight(*this);
    // With attackDistance 6 and NearAttackDistance 2, a hero at 4 gets the far strike and one at 1
    // the near strike. At exactly 2 NearAttack keeps its former value, and the two tests still
    // choose one strike between them.
    if (Distance < attackDistance && !NearAttack) strike(false);
    if (Distance <= NearAttackDistance && NearAttack) strike(true);
    if (Distance > attackDistance && Distance > NearAttackDistance) attack_pose("Attack1", false, "Attack2", false);
    // Strictly beyond the reach, so at exactly attackDistance the flag keeps its value and the
    // walker does not waver between strike and chase.
    if (Distance > attackDistance) readyToAttack = false;
    if (monsterIsAttacking) speed = 0;
    if (!playerDetected) return;
    if (isFacedRight && !readyToAttack) {
        chase(true);
        attack_pose("Attack1", false, "Attack2", false);
    }
    if (!isFacedRight && !readyToAttack) chase(false);
}

void FatDraugr::strike(bool near) {
    readyToAttack = true;
    speed = 0;
    anim->set_bool("Run", false);
    attack_pose("Attack1", !near, "Attack2", near);
    say(enemy_texts::ReadyToAttack);
}

void FatDraugr::chase(bool right) {
    Fliping();
    if (right) MoveR();
    else MoveL();
    // Restored after the move, so a speed zeroed by a strike costs the first chase move its
    // distance.
    speed = defSpeed;
    anim->set_bool("Run", true);
    anim->set_bool("Attack", false);
    anim->set_bool("Idle", false);
    say(enemy_texts::Chasing);
}

void FatDraugr::bind(ClassBuilder<FatDraugr>& c) {
    c.field_order({"health", "healthBar", "speed", "defSpeed", "timeToDestroy", "isFacedRight", "anim", "CameraAnim",
                   "thisObject", "target", "Distance", "attackDistance", "NearAttackDistance", "visibleZone",
                   "playerDetected", "readyToAttack", "monsterIsAttacking", "NearAttack", "blood", "bloodPoint", "Hit",
                   "deathEffect", "BlackExplore", "withLoot", "loot"});
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "Run", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Attack", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Idle", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Attack1", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Attack2", &MeleeWalker::anim);
}

}  // namespace saga
