/*
 * Handles three trigger areas around the hero: a pick-up that adds to the shared health value,
 * fire that lights the burning effect, and a zone that shows the health canvas between his entry
 * and his exit.
 */
#include "hero/effects.h"

#include "common/tags.h"
#include "hero/gauges.h"
#include "platform/class_builder.h"
#include "platform/collider.h"
#include "platform/game.h"

namespace saga {

void Heart::on_trigger_enter(Collider& other) {
    if (!other.object().get<ivor>()) return;
    // Not capped here: the health gauge brings it back to 100 on its next frame.
    game().values<Health>().health += 50;
    // The effect is spawned from this object's own fields after the call, so destroy must not free
    // it on the spot.
    game().destroy(&object());
    game().spawn(Effect, ThisObject->position());
}

void IvorsEffects::start() { Ivor = find_hero(game()); }

void IvorsEffects::on_trigger_enter(Collider& other) {
    // The shield counts at the moment of entry: lowering it while already inside the fire lights
    // nothing until the next entry.
    if (has_tag(other, tags::Fire) && !Ivor->isBlocking) FireEffect->set_active(true);
}

void HideHealth::on_trigger_enter(Collider& other) {
    if (is_hero(other)) healthCanv->set_active(true);
}

void HideHealth::on_trigger_exit(Collider& other) {
    if (is_hero(other)) healthCanv->set_active(false);
}

void Heart::bind(ClassBuilder<Heart>& c) {
    c.field("Effect", &Heart::Effect, "spawned when it is taken").field("ThisObject", &Heart::ThisObject, "where the effect appears");
}

void IvorsEffects::bind(ClassBuilder<IvorsEffects>& c) {
    c.field("FireEffect", &IvorsEffects::FireEffect, "the burning shown on the hero")
        .field("Ivor", &IvorsEffects::Ivor, "the hero, found when it starts");
}

void HideHealth::bind(ClassBuilder<HideHealth>& c) {
    c.field("healthCanv", &HideHealth::healthCanv, "the health canvas, shown while the hero is inside");
}

}  // namespace saga
