/*
 * Holds the combat steps that two walking bosses share, while each derived class keeps its own
 * choice of attacks. Their update opens with health_dying_and_sight, then picks attacks and calls
 * Fliping before each step of the walk. Their trigger handlers send sword contacts to sword_blow
 * and pass each contact on to trap_contact.
 */
#include "bosses/boss_walker.h"

#include "common/tags.h"
#include "platform/registry.h"

namespace saga {

void BossWalker::Fliping() {
    // The flag is inverted only when turn_toward reports a turn, so a caller must read
    // isFacedRight again afterwards.
    if (turn_toward(target->position())) isFacedRight = !isFacedRight;
}

// Lowers health and gives the feedback, no more: from 100, five blows reach 0, and dying is left
// to health_dying_and_sight.
void BossWalker::sword_blow() {
    sword_hit(health, 20.f);
    Hit->play();
    spawn_at(blood, bloodPoint->position());
}

void BossWalker::trap_contact(Collider& other) {
    // Callers pass their contacts unfiltered, sword blows included, so the tag is tested here.
    if (!has_tag(other, tags::Trap)) return;
    if (withLoot) DropLoot();
    anim->set_trigger("Dead");
    trap_death(BlackExplore, 0.5f);
}

void BossWalker::health_dying_and_sight() {
    show_health(healthBar, health);
    dying_and_sight(*this);
}

void BossWalker::bind(ClassBuilder<BossWalker>& c) {
    // RararoskBeh binds just its additional fields and operations; the shared ones, with the
    // inherited FlipLeft and FlipRight, are registered here.
    c.field("health", &BossWalker::health)
        .field("healthBar", &BossWalker::healthBar)
        .field("speed", &BossWalker::speed)
        .field("defSpeed", &BossWalker::defSpeed)
        .field("timeToDestroy", &BossWalker::timeToDestroy)
        .field("isFacedRight", &BossWalker::isFacedRight)
        .field("anim", &BossWalker::anim)
        .field("CameraAnim", &BossWalker::CameraAnim)
        .field("thisObject", &BossWalker::thisObject)
        .field("target", &BossWalker::target)
        .field("Distance", &BossWalker::Distance)
        .field("attackDistance", &BossWalker::attackDistance)
        .field("NearAttackDistance", &BossWalker::NearAttackDistance)
        .field("visibleZone", &BossWalker::visibleZone)
        .field("playerDetected", &BossWalker::playerDetected)
        .field("readyToAttack", &BossWalker::readyToAttack)
        .field("NearAttack", &BossWalker::NearAttack)
        .field("monsterIsAttacking", &BossWalker::monsterIsAttacking)
        .field("blood", &BossWalker::blood)
        .field("bloodPoint", &BossWalker::bloodPoint)
        .field("Hit", &BossWalker::Hit)
        .field("deathEffect", &BossWalker::deathEffect)
        .field("BlackExplore", &BossWalker::BlackExplore)
        .field("withLoot", &BossWalker::withLoot)
        .field("loot", &BossWalker::loot)
        .op("StopMonster", &BossWalker::StopMonster)
        .op("DropLoot", &BossWalker::DropLoot)
        .op("Fliping", &BossWalker::Fliping)
        .op("FlipLeft", &BossWalker::FlipLeft)
        .op("FlipRight", &BossWalker::FlipRight)
        .op("MoveR", &BossWalker::MoveR)
        .op("MoveL", &BossWalker::MoveL);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Dead", &BossWalker::anim);
}

}  // namespace saga
