#include "hero/effects.h"

#include "hero/gauges.h"
#include "hero/registration.h"
#include "platform/physics.h"
#include "progress/tagged.h"

namespace saga {

void Heart::on_trigger_enter(Collider& other) {
    if (!other.object().get<ivor>()) return;
    // Not capped here: the health gauge brings it back to 100 on its next frame.
    Health::health += 50;
    game().destroy(&object());
    game().spawn(Effect, ThisObject->position());
}

void IvorsEffects::start() { Ivor = find_tagged<ivor>(game(), "Player"); }

void IvorsEffects::on_trigger_enter(Collider& other) {
    if (other.object().tag == "Fire" && !Ivor->isBlocking) FireEffect->set_active(true);
}

void HideHealth::on_trigger_enter(Collider& other) {
    if (is_hero(other)) healthCanv->set_active(true);
}

void HideHealth::on_trigger_exit(Collider& other) {
    if (is_hero(other)) healthCanv->set_active(false);
}

void register_effects(Registry& registry) {
    registry.add<Heart>("Heart").field("Effect", &Heart::Effect).field("ThisObject", &Heart::ThisObject);
    registry.add<IvorsEffects>("IvorsEffects")
        .field("FireEffect", &IvorsEffects::FireEffect)
        .field("Ivor", &IvorsEffects::Ivor);
    registry.add<HideHealth>("HideHealth").field("healthCanv", &HideHealth::healthCanv);
}

}  // namespace saga
