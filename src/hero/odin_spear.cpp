#include "hero/odin_spear.h"

#include "economy/skill_handler.h"
#include "hero/gauges.h"
#include "platform/registry.h"
#include "progress/tagged.h"

namespace saga {

void SpearOfOdin::awake() { rb = object().get<RigidBody>(); }

void SpearOfOdin::start() { rb->add_impulse({speed, 0}); }

// Later contacts ask again; the earliest destruction request stands.
void SpearOfOdin::on_trigger_enter(Collider&) { game().destroy(&object(), 0.5f); }

void SpearPlatform::start() {
    gm = find_tagged<GameMaster>(game(), "GM");
    timer = 0;
}

void SpearPlatform::update() {
    if (timer > 0) timer -= game().delta_time();
}

void SpearPlatform::on_trigger_enter(Collider& other) {
    if (other.object().tag != "SpearWall") return;
    if (!Skill_Handler::skill_5 && gm->skill_Id_5 != 1) return;
    if (timer > 0) return;
    timer += time;
    game().spawn(spearPlatform, object().position());
    game().destroy(&object());
}

void SpearOff::update() { SpearUIBtn->set_active(PowerBar::Power <= 24); }

void register_odin_spear(Registry& registry) {
    registry.add<SpearOfOdin>("SpearOfOdin").field("speed", &SpearOfOdin::speed).field("rb", &SpearOfOdin::rb);
    registry.add<SpearPlatform>("SpearPlatform")
        .field("spearPlatform", &SpearPlatform::spearPlatform)
        .field("timer", &SpearPlatform::timer)
        .field("time", &SpearPlatform::time)
        .field("gm", &SpearPlatform::gm);
    registry.add<SpearOff>("SpearOff").field("SpearUIBtn", &SpearOff::SpearUIBtn);
}

}  // namespace saga
