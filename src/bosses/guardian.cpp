/*
 * Runs a standing enemy by splitting its work between the frame and the physics step. Each frame
 * measures the distance to the hero; each physics step uses that last measurement to decide on a
 * strike and then checks the health for death. Sword blows only lower the health, so the death
 * they cause follows in fixed_update, while a trap goes straight to trap_death.
 */
#include "bosses/guardian.h"

#include "common/tags.h"
#include "hero/ivor.h"
#include "platform/animator.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Guardian::start() {
    // The target has to be found before measure runs, which reads its position.
    target = find_hero_object(game());
    anim = object().get<Animator>();
    // Measured before the first physics step too, which would otherwise see the hero at distance
    // 0 and strike.
    measure();
}

void Guardian::measure() { Distance = distance_2d(object().position(), target->position()); }

void Guardian::update() {
    show_health(healthBar, health);
    measure();
}

void Guardian::fixed_update() {
    show_health(healthBar, health);
    // Distance is as old as the last frame, so several physics steps within one frame all decide
    // on the same value.
    if (Distance <= attackDistance && !hero_fallen()) anim->set_trigger("Attack");
    // Tests for 0 or below, since blows of 20 need not land on 0: from 50 the health goes 30, 10,
    // -10, and the third blow is the last.
    if (health <= 0) {
        death_effect(deathEffect);
        destroy_after(0);
        announce_death();
    }
}

void Guardian::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Sword)) {
        sword_hit(health, 20.f);
        Hit->play();
    }
    if (has_tag(other, tags::Trap)) trap_death(deathEffect, 0);
}

void Guardian::Fliping() {
    // The flag changes only when turn_toward reports a turn, which keeps it in step with the body
    // when the hero is already on the faced side.
    if (turn_toward(target->position())) isFacedRight = !isFacedRight;
}

void Guardian::bind(ClassBuilder<Guardian>& c) {
    c.field("target", &Guardian::target, "the hero's object, found when it starts")
        .field("Distance", &Guardian::Distance, "distance to the hero at the last frame, world units")
        .field("attackDistance", &Guardian::attackDistance, "it strikes while the hero is within this distance, world units")
        .field("speed", &Guardian::speed)
        .field("health", &Guardian::health, "hit points; a sword blow takes 20, at 0 or below it is gone")
        .field("targetPoint", &Guardian::targetPoint)
        .field("isFacedRight", &Guardian::isFacedRight, "it faces right")
        .field("deathEffect", &Guardian::deathEffect, "spawned where it is gone")
        .field("healthBar", &Guardian::healthBar, "the slider that shows its health")
        .field("anim", &Guardian::anim, "its animator, found when it starts")
        .field("Hit", &Guardian::Hit, "played when a sword blow hits it")
        .op("Fliping", &Guardian::Fliping)
        .op("FlipLeft", &Guardian::FlipLeft)
        .op("FlipRight", &Guardian::FlipRight)
        .op("StopMonster", &Guardian::StopMonster);
    // The animation parameters it sets on its own animator, for saga check.
    c.sets(ParameterType::Trigger, "Attack");
}

}  // namespace saga
