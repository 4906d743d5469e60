#include "hero/register.h"

#include "hero/controls.h"
#include "hero/dash.h"
#include "hero/ladder.h"
#include "hero/odin_spear.h"
#include "hero/registration.h"
#include "platform/registry.h"

namespace saga {

void register_hero(Registry& registry) {
    register_unit(registry);  // first: the classes below name it as their base
    register_spear(registry);
    register_ivor(registry);
    register_knock_downs(registry);
    register_death_zone(registry);
    register_gauges(registry);
    register_effects(registry);
    register_sounds(registry);
    register_controls(registry);
    register_odin_spear(registry);
    register_dash(registry);
    register_ladders(registry);
}

}  // namespace saga
