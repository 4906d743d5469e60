#include "scenery/pickups.h"

#include "hero/gauges.h"
#include "hero/ivor.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

namespace {
// Both pick-ups answer whatever carries the hero component, whatever its tag. Once a pick-up is
// going the engine gives it no more contacts, so a second touch in the same frame takes nothing.
bool is_hero_body(const Collider& other) { return other.object().get<ivor>() != nullptr; }
}  // namespace

// One turn a second about the vertical axis.
void Flash::update() { object().rotate({0, 360 * game().delta_time(), 0}); }

void Flash::on_trigger_enter(Collider& other) {
    if (!is_hero_body(other)) return;
    game().destroy(&object());
    game().spawn(Effect, ThisObject->position());
}

// Not capped here: the mana gauge brings it back to 100 on its next frame.
void FleshScr::on_trigger_enter(Collider& other) {
    if (!is_hero_body(other)) return;
    game().values<PowerBar>().Power += 25;
    game().destroy(&object());
}

void Flash::bind(ClassBuilder<Flash>& c) { c.field("Effect", &Flash::Effect, "spawned when the hero takes it").field("ThisObject", &Flash::ThisObject, "where the effect appears"); }

}  // namespace saga
