#include "enemies/fat_draugr.h"

#include "platform/class_builder.h"

namespace saga {

// The speed is not reset at the start of a frame: a move uses what the previous frame left.
void FatDraugr::update() {
    begin_step();
    if (lets_fallen_hero_be({"Attack", "Attack1", "Attack2"})) return;
    if (Distance < attackDistance && !NearAttack) strike(false);
    if (Distance <= NearAttackDistance && NearAttack) strike(true);
    if (Distance > attackDistance && Distance > NearAttackDistance) attack_pose("Attack1", false, "Attack2", false);
    if (Distance > attackDistance) readyToAttack = false;
    if (monsterIsAttacking) speed = 0;
    if (playerDetected) chase();
}

void FatDraugr::strike(bool near) {
    readyToAttack = true;
    speed = 0;
    anim->set_bool("Run", false);
    attack_pose("Attack1", !near, "Attack2", near);
    say(enemy_texts::ReadyToAttack);
}

void FatDraugr::bind(ClassBuilder<FatDraugr>& c) {
    c.field_order({"health", "healthBar", "speed", "defSpeed", "timeToDestroy", "isFacedRight", "anim", "CameraAnim",
                   "thisObject", "target", "Distance", "attackDistance", "NearAttackDistance", "visibleZone",
                   "playerDetected", "readyToAttack", "monsterIsAttacking", "NearAttack", "blood", "bloodPoint", "Hit",
                   "deathEffect", "BlackExplore", "withLoot", "loot"});
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "Attack", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Attack1", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Attack2", &MeleeWalker::anim);
}

}  // namespace saga
