/*
 * Changes the scene around the hero as he enters or leaves trigger areas, and walks a dwarf along.
 * The trigger handlers ignore everything but the hero; the city intro also remembers that it has
 * run, while the house swaps its views on every entry and exit. The dwarf is driven by the physics
 * step instead, through a body found at start.
 */
#include "story/scene_dressing.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "story/objects.h"

namespace saga {

void IntroElvenCity::on_trigger_enter(Collider& other) {
    if (!is_hero(other) || Activated) return;
    set_active_all(*this, {sounds, text}, true);
    // Later entries stop at the test above. The flag is not written to the store here.
    Activated = true;
}

void LongHouse::on_trigger_enter(Collider& other) {
    if (!is_hero(other)) return;
    ShowInterior->set_active(true);
    set_active_all(*this, {hideExterior, hideObject1}, false);
}

void LongHouse::on_trigger_exit(Collider& other) {
    if (!is_hero(other)) return;
    // The outside returns before the interior goes, just as entering shows the interior before
    // hiding the outside, so neither order has a step with both hidden.
    set_active_all(*this, {hideObject1, hideExterior}, true);
    ShowInterior->set_active(false);
}

// Without a body of its own the dwarf stands still: said once here, not at every step.
void SwartDwarf::start() {
    rb = object().get<RigidBody>();
    if (!rb) game().report_missing(*this, "walking", MissingReference{&rb});
}

void SwartDwarf::fixed_update() {
    // Sets the sideways speed afresh at each physics step and hands the vertical speed back
    // unchanged, so that falling can build up. With move -1, spped 3 and a fall of -2, the
    // velocity becomes {-3, -2}.
    if (rb) rb->set_velocity({move * spped, rb->velocity().y});
}

void IntroElvenCity::bind(ClassBuilder<IntroElvenCity>& c) {
    c.field("sounds", &IntroElvenCity::sounds, "shown the first time the hero enters")
        .field("text", &IntroElvenCity::text, "shown the first time the hero enters")
        .field("Activated", &IntroElvenCity::Activated, "the hero has entered once");
}

void LongHouse::bind(ClassBuilder<LongHouse>& c) {
    c.field("hideObject1", &LongHouse::hideObject1, "hidden while the hero is inside")
        .field("hideExterior", &LongHouse::hideExterior, "the house's outside, hidden while the hero is inside")
        .field("ShowInterior", &LongHouse::ShowInterior, "the house's inside, shown while the hero is inside");
}

void SwartDwarf::bind(ClassBuilder<SwartDwarf>& c) {
    c.field("spped", &SwartDwarf::spped, "walking speed, world units per second (times move)")
        .field("move", &SwartDwarf::move, "walking velocity is move times spped: its sign gives the direction")
        .field("rb", &SwartDwarf::rb, "its body, found when it starts");
}

}  // namespace saga
