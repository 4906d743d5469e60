/*
 * Registers what the boss walkers share with the class builder: the order of their fields, by
 * name, and the two turns, FlipLeft and FlipRight, as operations that can be called by name.
 */
#include "bosses/boss_walker.h"

#include "platform/class_builder.h"

namespace saga {

void BossWalker::bind(ClassBuilder<BossWalker>& c) {
    c.field_order({"health", "healthBar", "speed", "defSpeed", "timeToDestroy", "isFacedRight", "anim", "CameraAnim",
                   "thisObject", "target", "Distance", "attackDistance", "NearAttackDistance", "visibleZone",
                   "playerDetected", "readyToAttack", "NearAttack", "monsterIsAttacking", "blood", "bloodPoint", "Hit",
                   "deathEffect", "BlackExplore", "withLoot", "loot"})
        .op("FlipLeft", &BossWalker::FlipLeft)
        .op("FlipRight", &BossWalker::FlipRight);
}

}  // namespace saga
