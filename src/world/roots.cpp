/*
 * Runs two kinds of roots. The trap's enter and exit contacts only flip InTrap, while its
 * per-frame update owns the cooldown and deals the damage, so a hit needs no new contact. The
 * obstacle works on contacts alone: a sword contact either uses up one of Lives or, with none
 * left, breaks it. Both outcomes play the sound looked up in start, so start has to run before the
 * first cut.
 */
#include "world/roots.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "world/hero_contact.h"

namespace saga {

namespace {
constexpr float root_hit_interval = 2;  // seconds between two hits of the roots
}  // namespace

void RootTrap::start() { timer = game().delta_time(); }

void RootTrap::update() {
    if (timer <= 0 && InTrap) {
        Ivor->ReceiveDamage();
        // The line below takes this frame's time off at once: at 0.02 s a frame, the timer ends
        // this frame at 1.98.
        timer = root_hit_interval;
        DamageSound->play();
    }
    // Runs down outside the roots too, so a hero who comes back after the cooldown is hit at the
    // next update.
    if (timer > 0) timer -= game().delta_time();
}

void RootTrap::on_trigger_enter(Collider& other) {
    // The hero counts as inside whenever he enters: the cooldown only spaces the hits, so a hero
    // who steps in while it runs is hit when it ends instead of standing in the roots unharmed.
    if (hero_in(other)) InTrap = true;
}

void RootTrap::on_trigger_exit(Collider& other) {
    if (hero_in(other)) InTrap = false;
}

void Root_Obstacle::start() {
    rb = object().get<RigidBody>();
    AudioS = object().get<SoundSource>();
}

void Root_Obstacle::on_trigger_enter(Collider& other) {
    if (!has_tag(other, tags::Sword)) return;
    // With Lives at 2, two cuts bring it to 1 and then 0, and the third goes past this branch and
    // breaks the roots.
    if (Lives > 0) {
        --Lives;
        Blood();
        AudioS->play();
        return;
    }
    game().destroy(&object(), timeToDestroy);
    Blood();
    Death();
    AudioS->play();
}

void Root_Obstacle::Blood() { game().spawn(Part, ThisBarrel->position()); }

void Root_Obstacle::Death() { game().spawn(DeathEffect, ThisBarrel->position()); }

void RootTrap::bind(ClassBuilder<RootTrap>& c) {
    c.field("timer", &RootTrap::timer, "seconds until the next hit may land")
        .field("defTimerValue", &RootTrap::defTimerValue)
        .field("DamageSound", &RootTrap::DamageSound, "played at each hit")
        .field("InTrap", &RootTrap::InTrap, "the hero stands in the roots")
        .field("Ivor", &RootTrap::Ivor, "the hero it hurts");
}

void Root_Obstacle::bind(ClassBuilder<Root_Obstacle>& c) {
    c.field("Lives", &Root_Obstacle::Lives, "sword cuts it takes; it breaks at the next")
        .field("ThisBarrel", &Root_Obstacle::ThisBarrel, "where the chips and the breaking effect appear")
        .field("timeToDestroy", &Root_Obstacle::timeToDestroy, "seconds from breaking to removal")
        .field("rb", &Root_Obstacle::rb, "its body, found when it starts")
        .field("Part", &Root_Obstacle::Part, "chips spawned at each cut")
        .field("DeathEffect", &Root_Obstacle::DeathEffect, "spawned when it breaks")
        .field("AudioS", &Root_Obstacle::AudioS, "played at each cut, found when it starts")
        .op("Blood", &Root_Obstacle::Blood)
        .op("Death", &Root_Obstacle::Death);
}

}  // namespace saga
