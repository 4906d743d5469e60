#include "enemies/skeleton.h"

#include "common/tags.h"
#include "platform/class_builder.h"

namespace saga {

void SkeletonKind::begin_step() {
    show_health(healthBar, health);
    // Set afresh each step, so a zero left by an earlier attack does not linger; the stops in
    // fixed_update have to come after this line.
    speed = MonsterStays ? 0 : defSpeed;
    measure();
    // Dying does not end the step: the sight test below and the rest of fixed_update still run
    // after this block.
    if (dying_step(health <= 0, timeToDestroy)) {
        DropLoot();
        anim->set_trigger("Dead");
        announce_death();
    }
    update_sight(Distance, visibleZone, playerDetected);
}

// A sword blow is told twice, the second time with the damage animation: 22 in all.
void SkeletonKind::react(Collider& other, bool stone) {
    if (has_tag(other, tags::Sword)) {
        struck(20);
        health -= 2;
        anim->set_trigger("Damaged");
    }
    if (has_tag(other, tags::Trap)) trapped();
    if (has_tag(other, tags::Sun) && stone) turn_to_stone(stonedDwarf, stonePosition);
}

void SkeletonKind::chase_pose(bool) {
    anim->set_bool(AttackName, false);
    say(enemy_texts::Chasing);
}

void SkeletonKind::bind(ClassBuilder<SkeletonKind>& c) {
    c.field("AttackName", &SkeletonKind::AttackName, "the animation bool of its attack")
        .field("MonsterStays", &SkeletonKind::MonsterStays, "while set, StopMoving halts it and ContinueMoving does not set it going")
        .field("isDead", &SkeletonKind::isDead, "set from the scenes: the walker never turns while it holds")
        .field("stonedDwarf", &SkeletonKind::stonedDwarf, "the stone figure sunlight leaves of a dwarf")
        .field("stonePosition", &SkeletonKind::stonePosition, "where the stone figure appears")
        .op("StopMoving", &SkeletonKind::StopMoving)
        .op("ContinueMoving", &SkeletonKind::ContinueMoving)
        .op("FallenDown", &SkeletonKind::FallenDown)
        .op("deathExplore", &SkeletonKind::deathExplore);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Dead", &MeleeWalker::anim)
        .sets(ParameterType::Trigger, "Damaged", &MeleeWalker::anim);
}

void Skeleton::fixed_update() {
    begin_step();
    if (lets_fallen_hero_be({AttackName})) return;
    if (update_reach(Distance, attackDistance, readyToAttack)) {
        speed = 0;
        anim->set_bool("Run", false);
        anim->set_bool(AttackName, true);
        say(enemy_texts::ReadyToAttack);
    }
    if (monsterIsAttacking) speed = 0;
    if (playerDetected) chase();
}

void Skeleton::bind(ClassBuilder<Skeleton>& c) {
    c.field("isDwarf", &Skeleton::isDwarf, "sunlight turns it to stone")
        .field_order({"health", "healthBar", "timeToDestroy", "speed", "defSpeed", "isFacedRight", "anim",
                      "CameraAnim", "thisObject", "target", "Distance", "attackDistance", "visibleZone",
                      "playerDetected", "readyToAttack", "monsterIsAttacking", "blood", "bloodPoint", "withLoot",
                      "loot", "Hit", "deathEffect", "BlackExplore", "AttackName", "MonsterStays", "isDead", "isDwarf",
                      "stonedDwarf", "stonePosition"});
    // The animation parameters it sets, for saga check.
    c.sets_named_by(ParameterType::Bool, &SkeletonKind::AttackName, &MeleeWalker::anim);
}

}  // namespace saga
