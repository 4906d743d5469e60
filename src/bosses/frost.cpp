#include "bosses/frost.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void FROST_TIMER::update() {
    timer += game().delta_time();
    if (timer >= time) {
        showThis->set_active(true);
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
    c.field("timer", &FROST_TIMER::timer).field("time", &FROST_TIMER::time).field("showThis", &FROST_TIMER::showThis);
}

void FrostBall::bind(ClassBuilder<FrostBall>& c) {
    c.field("effect", &FrostBall::effect).field("EffectPosition", &FrostBall::EffectPosition);
}

}  // namespace saga
