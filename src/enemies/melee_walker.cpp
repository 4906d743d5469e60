#include "enemies/melee_walker.h"

#include "platform/class_builder.h"

namespace saga {

void MeleeWalker::Fliping() {
    if (turn_toward(target->position())) isFacedRight = !isFacedRight;
}

void MeleeWalker::chase() {
    if (isFacedRight && !readyToAttack) chase_step(true);
    if (!isFacedRight && !readyToAttack) chase_step(false);
}

void MeleeWalker::chase_step(bool right) {
    advance(right);
    anim->set_bool("Run", true);
    chase_pose(right);
}

void MeleeWalker::advance(bool right) {
    Fliping();
    if (right) MoveR();
    else MoveL();
    speed = defSpeed;
}

void MeleeWalker::struck(float amount) {
    sword_hit(health, amount);
    Hit->play();
}

void LootWalker::trapped() {
    DropLoot();
    anim->set_trigger("Dead");
    trap_death(BlackExplore, 0.5f);
}

bool MeleeWalker::lets_fallen_hero_be(std::initializer_list<std::string> attacks) {
    if (!hero_fallen()) return false;
    playerDetected = false;
    readyToAttack = false;
    speed = 0;
    anim->set_bool("Run", false);
    for (const std::string& a : attacks) anim->set_bool(a, false);
    return true;
}

void MeleeWalker::bind(ClassBuilder<MeleeWalker>& c) {
    c.field("health", &MeleeWalker::health)
        .field("healthBar", &MeleeWalker::healthBar)
        .field("speed", &MeleeWalker::speed)
        .field("defSpeed", &MeleeWalker::defSpeed)
        .field("isFacedRight", &MeleeWalker::isFacedRight)
        .field("anim", &MeleeWalker::anim)
        .field("CameraAnim", &MeleeWalker::CameraAnim)
        .field("thisObject", &MeleeWalker::thisObject)
        .field("target", &MeleeWalker::target)
        .field("Distance", &MeleeWalker::Distance)
        .field("attackDistance", &MeleeWalker::attackDistance)
        .field("visibleZone", &MeleeWalker::visibleZone)
        .field("playerDetected", &MeleeWalker::playerDetected)
        .field("readyToAttack", &MeleeWalker::readyToAttack)
        .field("monsterIsAttacking", &MeleeWalker::monsterIsAttacking)
        .field("blood", &MeleeWalker::blood)
        .field("bloodPoint", &MeleeWalker::bloodPoint)
        .field("Hit", &MeleeWalker::Hit)
        .field("deathEffect", &MeleeWalker::deathEffect)
        .field("BlackExplore", &MeleeWalker::BlackExplore)
        .op("MoveR", &MeleeWalker::MoveR)
        .op("MoveL", &MeleeWalker::MoveL)
        .op("StopMonster", &MeleeWalker::StopMonster)
        .op("Fliping", &MeleeWalker::Fliping);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Dead", &MeleeWalker::anim).sets(ParameterType::Bool, "Run", &MeleeWalker::anim);
}

void LootWalker::bind(ClassBuilder<LootWalker>& c) {
    c.field("timeToDestroy", &LootWalker::timeToDestroy)
        .field("withLoot", &LootWalker::withLoot)
        .field("loot", &LootWalker::loot)
        .op("DropLoot", &LootWalker::DropLoot);
}

}  // namespace saga
