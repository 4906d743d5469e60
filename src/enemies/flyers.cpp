/*
 * Drives two flying enemies that share one routine and differ in how they shoot, turn and die.
 * Each frame update advances Timer, checks the health and stores the distance to the hero. Each
 * physics step then reads both values in hover_and_aim, which moves the flyer and says whether a
 * shot is due; the flyer itself fires it. A sword contact feeds back into the same state by
 * lowering the health and setting Timer to zero.
 */
#include "enemies/flyers.h"

#include "common/tags.h"
#include "platform/animator.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Flyer::start() {
    find_hero(game(), Ivor, target);
    anim = object().get<Animator>();
}

void Flyer::vanish() {
    // The effect is guarded against repeats, so calling this again while the health is gone spawns
    // nothing more.
    death_effect(deathEffect);
    destroy_after(0);
}

bool Flyer::hover_and_aim() {
    show_health(healthBar, health);
    // The approach does not depend on the shot timer or on whether the hero has fallen, and speed
    // is a distance per physics step, not per second.
    if (Distance <= attackDistance) approach_to(targetPoint->position(), speed);
    // Timer keeps growing while the hero is out of range. With TimeA 2, Timer 5 and the hero 9
    // units away there is no shot, but as soon as the distance is 8 one is fired at once. The
    // fallen test stands last, so the hero is only looked up when a shot is otherwise due.
    if (Timer < TimeA || Distance > shot_range || hero_fallen()) return false;
    // Cleared here on behalf of the caller, which must fire whenever this returns true or the
    // interval is lost.
    Timer = 0;
    return true;
}

void Flyer::struck(const Collider& other) {
    if (!has_tag(other, tags::Sword)) return;
    // A blow delays the next shot: with TimeA 2 and Timer 1.9, the flyer waits another 2 seconds
    // instead of 0.1.
    Timer = 0;
    sword_hit(health, 20.0f);
    anim->set_trigger("Damaged");
    damagedSound->play();
}

void GhostController::update() {
    Timer += game().delta_time();
    if (health <= 0) {
        anim->set_trigger("Dead");
        vanish();
        // The loot flag is cleared by the first drop, so further dying frames leave no second one.
        DropLoot();
    }
    Distance = distance_2d(object().position(), target->position());
}

void GhostController::fixed_update() {
    if (!hover_and_aim()) return;
    shoot();
    anim->set_bool("Attack", true);
}

void GhostController::shoot() { spawn_at(bullet, bulletPoint->position()); }

void GhostController::Fliping() {
    // The sides are swapped compared with turn_toward, so that helper cannot be used here.
    // FlipLeft does nothing, and the half turn is made when the hero is not on the local right.
    if (on_local_right(object(), target->position())) FlipLeft();
    else FlipRight();
}

void GhostController::on_trigger_enter(Collider& other) { struck(other); }

void SmallDragon::update() {
    Timer += game().delta_time();
    if (health <= 0) vanish();
    Distance = distance_2d(object().position(), target->position());
}

void SmallDragon::fixed_update() {
    if (hover_and_aim()) shoot();
}

// The flag picks the projectile, so it must agree with the orientation or the fire leaves the
// wrong way.
void SmallDragon::shoot() { spawn_at(isFacedRight ? bullet : bulletLeft, bulletPoint->position()); }

void SmallDragon::Fliping() {
    // turn_toward calls the FlipRight of EnemyBase, which is not virtual and leaves the flag
    // alone. The flag is therefore toggled here, once per turn; calling this class's own FlipRight
    // as well would toggle it twice.
    if (turn_toward(target->position())) isFacedRight = !isFacedRight;
}

void SmallDragon::FlipRight() {
    Flyer::FlipRight();
    isFacedRight = !isFacedRight;
}

void SmallDragon::on_trigger_enter(Collider& other) { struck(other); }

// FlipRight is not bound here but by each flyer, because the small dragon has its own version that
// also toggles isFacedRight.
void Flyer::bind(ClassBuilder<Flyer>& c) {
    c.field("Ivor", &Flyer::Ivor, "the hero, found when it starts")
        .field("target", &Flyer::target, "the hero's object, found when it starts")
        .field("Distance", &Flyer::Distance, "distance to the hero at the last frame, world units")
        .field("attackDistance", &Flyer::attackDistance, "within this distance of the hero it closes in on targetPoint, world units")
        .field("speed", &Flyer::speed, "world units per physics step toward targetPoint")
        .field("health", &Flyer::health, "hit points; a sword blow takes 20, at 0 or below it dies")
        .field("targetPoint", &Flyer::targetPoint, "the point it hovers toward")
        .field("isFacedRight", &Flyer::isFacedRight, "it faces right")
        .field("bullet", &Flyer::bullet, "what it shoots")
        .field("bulletPoint", &Flyer::bulletPoint, "where its shots appear")
        .field("Timer", &Flyer::Timer, "seconds since the last shot or hit")
        .field("TimeA", &Flyer::TimeA, "seconds between shots (while the hero is within 8 world units)")
        .field("deathEffect", &Flyer::deathEffect, "spawned where it dies")
        .field("healthBar", &Flyer::healthBar, "the slider that shows its health")
        .field("anim", &Flyer::anim, "its animator, found when it starts")
        .field("damagedSound", &Flyer::damagedSound, "played when a sword blow hits it")
        .op("StopMonster", &Flyer::StopMonster)
        .op("FlipLeft", &Flyer::FlipLeft);
}

void GhostController::bind(ClassBuilder<GhostController>& c) {
    c.field("withLoot", &GhostController::withLoot, "the loot is still to drop")
        .field("loot", &GhostController::loot, "dropped once, at bulletPoint, when it dies")
        .field_order({"withLoot", "loot", "Ivor", "target", "Distance", "attackDistance", "speed", "health", "targetPoint",
                      "isFacedRight", "bullet", "bulletPoint", "Timer", "TimeA", "deathEffect", "healthBar", "anim",
                      "damagedSound"})
        .op("shoot", &GhostController::shoot)
        .op("DropLoot", &GhostController::DropLoot)
        .op("Fliping", &GhostController::Fliping)
        .op("FlipRight", &GhostController::FlipRight);
    // The animation parameters it sets on its own animator, for saga check.
    c.sets(ParameterType::Trigger, "Dead")
        .sets(ParameterType::Bool, "Attack")
        .sets(ParameterType::Trigger, "Damaged");
}

void SmallDragon::bind(ClassBuilder<SmallDragon>& c) {
    c.field("bulletLeft", &SmallDragon::bulletLeft, "what it shoots while facing left")
        .field_order({"Ivor", "target", "Distance", "attackDistance", "speed", "health", "targetPoint", "isFacedRight",
                      "bullet", "bulletLeft", "bulletPoint", "Timer", "TimeA", "deathEffect", "healthBar", "anim",
                      "damagedSound"})
        .op("shoot", &SmallDragon::shoot)
        .op("Fliping", &SmallDragon::Fliping)
        .op("FlipRight", &SmallDragon::FlipRight);
    // The animation parameter it sets on its own animator, for saga check.
    c.sets(ParameterType::Trigger, "Damaged");
}

}  // namespace saga
