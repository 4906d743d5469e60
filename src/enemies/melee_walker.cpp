/*
 * Supplies the chase, the reaction to blows and the standing down that the melee walkers share. A
 * walker's own update decides whether it sees or reaches the hero and then calls chase, which
 * turns, moves and animates it and leaves the pose to chase_pose. speed is the state that ties the
 * frames together: a move spends it and then resets it to defSpeed, so a zero written before the
 * move holds for that move only.
 */
#include "enemies/melee_walker.h"

#include "platform/class_builder.h"

namespace saga {

void MeleeWalker::Fliping() {
    // The flag is toggled, not set, so its starting value must match the way the walker faces in
    // the scene; otherwise it stays reversed and the walker steps the wrong way.
    if (turn_toward(target->position())) isFacedRight = !isFacedRight;
}

void MeleeWalker::chase() {
    // Once the hero is in reach neither branch runs, so the walker keeps its attack pose and its
    // speed is not restored.
    if (isFacedRight && !readyToAttack) chase_step(true);
    if (!isFacedRight && !readyToAttack) chase_step(false);
}

void MeleeWalker::chase_step(bool right) {
    advance(right);
    anim->set_bool("Run", true);
    // Called after the move and the run flag, so a walker can add its own animation settings on
    // top of them.
    chase_pose(right);
}

void MeleeWalker::advance(bool right) {
    // The side was chosen by the caller before this turn, so the move below still goes by the
    // earlier facing.
    Fliping();
    if (right) MoveR();
    else MoveL();
    // Restored after the move on purpose. With defSpeed 0.05 and speed zeroed earlier in the
    // frame, this move covers 0 and the next one 0.05, unless speed is zeroed again.
    speed = defSpeed;
}

void MeleeWalker::struck(float amount) {
    // The health is not held at zero: a blow of 20 on 10 health leaves -10, which is why death is
    // tested as 0 or below.
    sword_hit(health, amount);
    Hit->play();
}

void LootWalker::trapped() {
    DropLoot();
    anim->set_trigger("Dead");
    // A trap uses its own half second and not timeToDestroy.
    trap_death(BlackExplore, 0.5f);
}

bool MeleeWalker::lets_fallen_hero_be(std::initializer_list<std::string> attacks) {
    // While the hero stands nothing is touched, and the caller goes on with its normal step. On
    // true the caller should return at once, or its later tests could start the attack again.
    if (!hero_fallen()) return false;
    playerDetected = false;
    readyToAttack = false;
    speed = 0;
    anim->set_bool("Run", false);
    // Each walker passes the names of its own attack flags, so a new attack animation has to be
    // added to that walker's list or it keeps playing over the fallen hero.
    for (const std::string& a : attacks) anim->set_bool(a, false);
    return true;
}

void MeleeWalker::bind(ClassBuilder<MeleeWalker>& c) {
    // These names are also what the walkers list in their field_order calls, so renaming a field
    // here means changing those lists too.
    c.field("health", &MeleeWalker::health, "hit points; at 0 or below it dies")
        .field("healthBar", &MeleeWalker::healthBar, "the slider that shows its health")
        .field("speed", &MeleeWalker::speed, "world units moved per step (each MoveR or MoveL); the steps rewrite it")
        .field("defSpeed", &MeleeWalker::defSpeed, "walking speed: world units per step")
        .field("isFacedRight", &MeleeWalker::isFacedRight, "it faces right")
        .field("anim", &MeleeWalker::anim, "its animator")
        .field("CameraAnim", &MeleeWalker::CameraAnim)
        .field("thisObject", &MeleeWalker::thisObject, "the body the distance to the hero is measured from")
        .field("target", &MeleeWalker::target, "the hero")
        .field("Distance", &MeleeWalker::Distance, "distance to the hero at the last step, world units")
        .field("attackDistance", &MeleeWalker::attackDistance, "within this distance the hero is in reach, world units")
        .field("visibleZone", &MeleeWalker::visibleZone, "within this distance it sees the hero, world units")
        .field("playerDetected", &MeleeWalker::playerDetected, "it sees the hero")
        .field("readyToAttack", &MeleeWalker::readyToAttack, "the hero is in reach")
        .field("monsterIsAttacking", &MeleeWalker::monsterIsAttacking, "set from the scenes: the walker stands while it holds")
        .field("blood", &MeleeWalker::blood, "spawned at bloodPoint when a blow hits it")
        .field("bloodPoint", &MeleeWalker::bloodPoint, "where the blood and the loot appear")
        .field("Hit", &MeleeWalker::Hit, "the sound of a blow that hits it")
        .field("deathEffect", &MeleeWalker::deathEffect, "spawned at thisObject by deathExplore (skeletons and dwarves)")
        .field("BlackExplore", &MeleeWalker::BlackExplore, "the dark explosion of its death")
        .op("MoveR", &MeleeWalker::MoveR)
        .op("MoveL", &MeleeWalker::MoveL)
        .op("StopMonster", &MeleeWalker::StopMonster)
        .op("Fliping", &MeleeWalker::Fliping);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Dead", &MeleeWalker::anim).sets(ParameterType::Bool, "Run", &MeleeWalker::anim);
}

void LootWalker::bind(ClassBuilder<LootWalker>& c) {
    c.field("timeToDestroy", &LootWalker::timeToDestroy, "seconds from its death to its removal")
        .field("withLoot", &LootWalker::withLoot, "the loot is still to drop")
        .field("loot", &LootWalker::loot, "dropped once, at bloodPoint, when it dies")
        .op("DropLoot", &LootWalker::DropLoot);
}

}  // namespace saga
