/*
 * Drives the dwarf through each physics step: the warm-up clock runs, an attack is set up when the
 * hero is in reach, and otherwise facing, distance and warm-up choose how it rushes or walks.
 * Speed, Dashed and canDash outlive the step, so one movement affects those after it.
 */
#include "enemies/bad_dworf.h"

#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Bad_dworf::fixed_update() {
    // The clock is tested before it advances, so the guard is allowed one step after the time is
    // reached. Nothing here clears canDash again.
    if (time >= timer) canDash = true;
    if (time < timer) time += game().delta_time();
    begin_step();
    if (lets_fallen_hero_be({AttackName, "Block"})) return;
    if (update_reach(Distance, attackDistance, readyToAttack)) {
        speed = 0;
        anim->set_bool("Run", false);
        anim->set_bool("Block", false);
        anim->set_bool(AttackName, true);
        say(enemy_texts::ReadyToAttack);
        // With the limit at 0 the clock has passed it, so reaching the hero once ends the warm-up
        // from the next step on.
        timer = 0;
    }
    if (monsterIsAttacking) speed = 0;
    if (!playerDetected || readyToAttack) return;
    // Each rule reads the facing as the rules before it left it. The far left walk is tried once:
    // trying it twice would walk the dwarf left at twice the pace it walks right.
    bool far = Distance > distanseToDash;
    // Unlike the facing, far is fixed for all the rules. The test is strict: with a dash range of
    // 6, the dwarf still rushes at exactly 6.
    if (isFacedRight && far) rush(true, false, false);
    if (isFacedRight && !far && canDash) {
        rush(true, true, true);
        Dashed = true;
    }
    if (!isFacedRight && far) rush(false, false, false);
    if (!isFacedRight && !far && canDash) rush(false, true, true);
    if (!isFacedRight && !far && !canDash) rush(false, true, false);
    if (isFacedRight && !far && !canDash) {
        rush(true, true, false);
        Dashed = true;
    }
}

void Bad_dworf::rush(bool right, bool dash, bool guard) {
    // Doubling comes before the move so that this step gets it; the halving below comes after and
    // touches only the speed left over.
    if (dash) speed *= 2;
    advance(right);
    anim->set_bool("Run", !guard);
    anim->set_bool("Block", guard);
    anim->set_bool(AttackName, false);
    if (!dash && Dashed) speed *= 0.5f;
    say(dash ? "DASHING" : enemy_texts::Chasing);
}

void Bad_dworf::bind(ClassBuilder<Bad_dworf>& c) {
    c.field("distanseToDash", &Bad_dworf::distanseToDash, "within this distance of the hero it rushes at twice its speed, world units")
        .field("timer", &Bad_dworf::timer, "seconds of warm-up before its guard goes up in a rush")
        .field("Dashed", &Bad_dworf::Dashed, "it has rushed to the right; from then on a walk halves the speed it leaves")
        .field("canDash", &Bad_dworf::canDash, "the warm-up is over: it rushes with its guard up")
        .field_order({"health", "healthBar", "timeToDestroy", "speed", "defSpeed", "isFacedRight", "anim",
                      "CameraAnim", "thisObject", "target", "Distance", "attackDistance", "visibleZone",
                      "playerDetected", "readyToAttack", "monsterIsAttacking", "blood", "bloodPoint", "withLoot",
                      "loot", "Hit", "deathEffect", "BlackExplore", "stonedDwarf", "stonePosition", "AttackName",
                      "MonsterStays", "distanseToDash", "timer", "Dashed", "canDash", "isDead"});
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "Block", &MeleeWalker::anim)
        .sets_named_by(ParameterType::Bool, &SkeletonKind::AttackName, &MeleeWalker::anim);
}

}  // namespace saga
