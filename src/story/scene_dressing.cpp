#include "story/scene_dressing.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "story/objects.h"

namespace saga {

void IntroElvenCity::on_trigger_enter(Collider& other) {
    if (!is_hero(other) || Activated) return;
    set_active_all(*this, {sounds, text}, true);
    Activated = true;
}

void LongHouse::on_trigger_enter(Collider& other) {
    if (!is_hero(other)) return;
    ShowInterior->set_active(true);
    set_active_all(*this, {hideExterior, hideObject1}, false);
}

void LongHouse::on_trigger_exit(Collider& other) {
    if (!is_hero(other)) return;
    set_active_all(*this, {hideObject1, hideExterior}, true);
    ShowInterior->set_active(false);
}

// Without a body of its own the dwarf stands still: said once here, not at every step.
void SwartDwarf::start() {
    rb = object().get<RigidBody>();
    if (!rb) game().report_missing(*this, "walking", MissingReference{&rb});
}

void SwartDwarf::fixed_update() {
    if (rb) rb->set_velocity({move * spped, rb->velocity().y});
}

void IntroElvenCity::bind(ClassBuilder<IntroElvenCity>& c) {
    c.field("sounds", &IntroElvenCity::sounds)
        .field("text", &IntroElvenCity::text)
        .field("Activated", &IntroElvenCity::Activated);
}

void LongHouse::bind(ClassBuilder<LongHouse>& c) {
    c.field("hideObject1", &LongHouse::hideObject1)
        .field("hideExterior", &LongHouse::hideExterior)
        .field("ShowInterior", &LongHouse::ShowInterior);
}

void SwartDwarf::bind(ClassBuilder<SwartDwarf>& c) {
    c.field("spped", &SwartDwarf::spped).field("move", &SwartDwarf::move).field("rb", &SwartDwarf::rb);
}

}  // namespace saga
