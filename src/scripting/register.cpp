/*
 * Hands the registry each behaviour class declared in the four scripting headers below: animation
 * triggers, show and hide zones, spawners and trials. A class added to one of them needs its own
 * line here too.
 */
#include "scripting/register.h"

#include "platform/registry.h"
#include "scripting/anim_triggers.h"
#include "scripting/show_hide.h"
#include "scripting/spawners.h"
#include "scripting/trials.h"

namespace saga {

void register_scripting(Registry& registry) {
    registry.add<Activator_Reuse>();
    registry.add<TriggerByTag>();
    registry.add<ShowGO_reuse>();
    registry.add<ShowIfPlayerInArea>();
    registry.add<ShowObjTrigger>();
    registry.add<ShowBssUI>();
    registry.add<SetBollActive>();
    registry.add<SetObjActive>();
    registry.add<AnimEnterExit_reuse>();
    registry.add<AnimTrigger>();
    registry.add<AnimTriggerByAttack>();
    registry.add<NewAnimTrigger>();
    registry.add<TrigAnimForIvor>();
    registry.add<InstantiateTimer>();
    registry.add<InstantiateIT>();
    registry.add<instatiate_by_tag>();
    registry.add<InstantiateParticals>();
    registry.add<TriggerTeSSt>();
    // Has no behaviour, but stays registered because scene objects still carry it.
    registry.add<NewBehaviourScript>();
}

}  // namespace saga
