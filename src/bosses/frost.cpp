/*
 * Drives two separate hazards: a timer that counts frame time and shows an object once each
 * period, and a ball that spawns its effect and destroys itself on touching the ground or the
 * hero.
 */
#include "bosses/frost.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void FROST_TIMER::update() {
    timer += game().delta_time();
    if (timer >= time) {
        showThis->set_active(true);
        // Starts again from 0, dropping any overshoot: with time at 2 and frames of 0.3 seconds it
        // shows at 2.1, and the next wait is again a full 2.
        timer = 0;
    }
}

void FrostBall::on_trigger_enter(Collider& other) {
    if (!has_tag(other, tags::Ground) && !is_hero(other)) return;
    // Touching the ground and the hero in one step makes one burst, not two.
    if (object().destroy_pending()) return;
    game().spawn(effect, EffectPosition->position());
    game().destroy(&object());
}

void FROST_TIMER::bind(ClassBuilder<FROST_TIMER>& c) {
    c.field("timer", &FROST_TIMER::timer, "seconds since showThis was last shown")
        .field("time", &FROST_TIMER::time, "seconds between showings")
        .field("showThis", &FROST_TIMER::showThis, "shown again every time seconds, after it has hidden itself");
}

void FrostBall::bind(ClassBuilder<FrostBall>& c) {
    c.field("effect", &FrostBall::effect, "spawned at EffectPosition when it bursts on the ground or the hero")
        .field("EffectPosition", &FrostBall::EffectPosition, "where the burst appears");
}

}  // namespace saga
