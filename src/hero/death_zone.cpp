#include "hero/death_zone.h"

#include "hero/gauges.h"
#include "hero/ivor.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void DeathZone::on_trigger_enter(Collider& other) {
    if (!dynamic_cast<ivor*>(other.object().get<Unit>())) return;
    // "death" is a bool on the hero's animation.
    anim->set_bool("death", true);
    game().values<Health>().health = 0;
}

void DeathZone::bind(ClassBuilder<DeathZone>& c) {
    c.field("anim", &DeathZone::anim, "the hero's animator, whose \"death\" it sets");
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "death", &DeathZone::anim);
}

}  // namespace saga
