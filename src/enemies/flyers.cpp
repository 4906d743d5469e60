/*
 * Runs two shooting flyers on shared helpers. In both, update advances Timer, handles death and
 * measures Distance, while fixed_update uses those values to close in on targetPoint and to fire,
 * setting Timer back to 0 after a shot. A sword contact also resets Timer, so blows delay the
 * fire. They differ in loot, in the shot they spawn and in how they turn.
 */
#include "enemies/flyers.h"

#include "common/tags.h"
#include "platform/registry.h"

namespace saga {

void Flyer::vanish(const TemplateRef& effect) {
    death_effect(effect);
    destroy_after(0);
}

void Flyer::close_in(float distance, float attackDistance, const ObjectRef& point, float speed) {
    // The hero's distance decides whether to move, but the move goes toward point, not toward the
    // hero.
    if (distance <= attackDistance) approach_to(point->position(), speed);
}

void Flyer::struck(float& timer, float& health, const Ref<Animator>& anim, const Ref<SoundSource>& sound) {
    // Starts the wait again: with a 2 second interval, a blow at 1.5 seconds puts the next shot 2
    // seconds after the blow.
    timer = 0;
    // The literal must be a float like health, because sword_hit deduces one type from both
    // arguments. A health of 50 falls to 30, 10 and -10, so the third blow is deadly.
    sword_hit(health, 20.0f);
    anim->set_trigger("Damaged");
    sound->play();
}

void GhostController::start() {
    find_hero(game(), Ivor, target);
    // Replaces whatever the anim field held with the animator on this object.
    anim = object().get<Animator>();
}

void GhostController::update() {
    Timer += game().delta_time();
    if (health <= 0) {
        anim->set_trigger("Dead");
        vanish(deathEffect);
        // Still works after vanish, which asks for removal at the end of the frame; withLoot keeps
        // a second call from dropping more.
        DropLoot();
    }
    // Depth is left out, so a hero on another depth plane is measured as if on the same one.
    Distance = distance_2d(object().position(), target->position());
}

void GhostController::fixed_update() {
    show_health(healthBar, health);
    close_in(Distance, attackDistance, targetPoint, speed);
    // Firing uses the fixed shot_range, apart from attackDistance: with an attackDistance of 5, a
    // hero at 7 is shot at but not approached.
    if (shot_due(Timer, TimeA, Distance)) {
        shoot();
        anim->set_bool("Attack", true);
        // Reset only when a shot is fired, so with the hero out of range the time keeps adding up
        // and a shot comes as soon as the hero is back in range.
        Timer = 0;
    }
}

void GhostController::shoot() { spawn_at(bullet, bulletPoint->position()); }

void GhostController::Fliping() {
    // The reverse of turn_toward: a hero on the local right needs no turn, and otherwise the half
    // turn brings the hero to that side. A hero exactly in line counts as not on the right.
    if (on_local_right(object(), target->position())) FlipLeft();
    else FlipRight();
}

void GhostController::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Sword)) struck(Timer, health, anim, damagedSound);
}

void SmallDragon::start() {
    find_hero(game(), Ivor, target);
    anim = object().get<Animator>();
}

void SmallDragon::update() {
    Timer += game().delta_time();
    // Unlike the ghost, it sets no death trigger and leaves no loot.
    if (health <= 0) vanish(deathEffect);
    Distance = distance_2d(object().position(), target->position());
}

void SmallDragon::fixed_update() {
    show_health(healthBar, health);
    close_in(Distance, attackDistance, targetPoint, speed);
    if (shot_due(Timer, TimeA, Distance)) {
        shoot();
        Timer = 0;
    }
}

// The shot is chosen by isFacedRight, not by the rotation, so the flag has to change with every
// half turn or the fire leaves the wrong way.
void SmallDragon::shoot() { spawn_at(isFacedRight ? bullet : bulletLeft, bulletPoint->position()); }

void SmallDragon::Fliping() {
    // turn_toward belongs to the base and calls the base FlipRight, which is not virtual, so the
    // flag is toggled here and only once per turn.
    if (turn_toward(target->position())) isFacedRight = !isFacedRight;
}

void SmallDragon::FlipRight() {
    // The qualified name reaches the inherited half turn; a plain FlipRight would call this method
    // again without end.
    Flyer::FlipRight();
    isFacedRight = !isFacedRight;
}

void SmallDragon::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Sword)) struck(Timer, health, anim, damagedSound);
}

void GhostController::bind(ClassBuilder<GhostController>& c) {
    c.field("withLoot", &GhostController::withLoot)
        .field("loot", &GhostController::loot)
        .field("Ivor", &GhostController::Ivor)
        .field("target", &GhostController::target)
        .field("Distance", &GhostController::Distance)
        .field("attackDistance", &GhostController::attackDistance)
        .field("speed", &GhostController::speed)
        .field("health", &GhostController::health)
        .field("targetPoint", &GhostController::targetPoint)
        .field("isFacedRight", &GhostController::isFacedRight)
        .field("bullet", &GhostController::bullet)
        .field("bulletPoint", &GhostController::bulletPoint)
        .field("Timer", &GhostController::Timer)
        .field("TimeA", &GhostController::TimeA)
        .field("deathEffect", &GhostController::deathEffect)
        .field("healthBar", &GhostController::healthBar)
        .field("anim", &GhostController::anim)
        .field("damagedSound", &GhostController::damagedSound)
        .op("shoot", &GhostController::shoot)
        .op("DropLoot", &GhostController::DropLoot)
        .op("StopMonster", &GhostController::StopMonster)
        .op("Fliping", &GhostController::Fliping)
        .op("FlipLeft", &GhostController::FlipLeft)
        .op("FlipRight", &GhostController::FlipRight);
    // The animation parameters it sets on its own animator, for saga check.
    c.sets(ParameterType::Trigger, "Dead")
        .sets(ParameterType::Bool, "Attack")
        .sets(ParameterType::Trigger, "Damaged");
}

// The FlipRight registered here is the class's own, so a call by that name also toggles
// isFacedRight, while FlipLeft is the inherited one that does nothing.
void SmallDragon::bind(ClassBuilder<SmallDragon>& c) {
    c.field("Ivor", &SmallDragon::Ivor)
        .field("target", &SmallDragon::target)
        .field("Distance", &SmallDragon::Distance)
        .field("attackDistance", &SmallDragon::attackDistance)
        .field("speed", &SmallDragon::speed)
        .field("health", &SmallDragon::health)
        .field("targetPoint", &SmallDragon::targetPoint)
        .field("isFacedRight", &SmallDragon::isFacedRight)
        .field("bullet", &SmallDragon::bullet)
        .field("bulletLeft", &SmallDragon::bulletLeft)
        .field("bulletPoint", &SmallDragon::bulletPoint)
        .field("Timer", &SmallDragon::Timer)
        .field("TimeA", &SmallDragon::TimeA)
        .field("deathEffect", &SmallDragon::deathEffect)
        .field("healthBar", &SmallDragon::healthBar)
        .field("anim", &SmallDragon::anim)
        .field("damagedSound", &SmallDragon::damagedSound)
        .op("shoot", &SmallDragon::shoot)
        .op("StopMonster", &SmallDragon::StopMonster)
        .op("Fliping", &SmallDragon::Fliping)
        .op("FlipLeft", &SmallDragon::FlipLeft)
        .op("FlipRight", &SmallDragon::FlipRight);
    // The animation parameter it sets on its own animator, for saga check.
    c.sets(ParameterType::Trigger, "Damaged");
}

}  // namespace saga
