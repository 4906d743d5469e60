/*
 * Adds the hero's component classes to the registry, one call per class. Code that holds only a
 * class name, such as the reader of animation files, finds the class through that registry.
 */
#include "hero/register.h"

#include "hero/attack_fast.h"
#include "hero/blows.h"
#include "hero/controls.h"
#include "hero/dash.h"
#include "hero/death_zone.h"
#include "hero/effects.h"
#include "hero/gauges.h"
#include "hero/ivor.h"
#include "hero/ivor_attack.h"
#include "hero/ledge_step.h"
#include "hero/knock_down.h"
#include "hero/ladder.h"
#include "hero/odin_spear.h"
#include "hero/shield_swap.h"
#include "hero/sounds.h"
#include "hero/spear.h"
#include "hero/sword.h"
#include "hero/unit.h"
#include "hero/weapon_hit_boxes.h"
#include "platform/registry.h"

namespace saga {

// A new component class needs its header above and a line of its own here. Without the line, an
// animation event that sets a field on it is refused, as its component is not a registered class.
void register_hero(Registry& registry) {
    registry.add<Controller>();
    registry.add<CharController>();
    registry.add<NewMoveScript>();
    registry.add<NavigationButtons>();
    registry.add<Dash>();
    registry.add<DeathZone>();
    registry.add<Heart>();
    registry.add<IvorsEffects>();
    registry.add<HideHealth>();
    registry.add<Health>();
    registry.add<PowerBar>();
    registry.add<ArmorBar>();
    registry.add<LivesBar>();
    registry.add<ivor>();
    registry.add<fallingIvor>();
    registry.add<RaisedShield>();
    registry.add<SwordBite>();
    registry.add<HurtWeight>();
    registry.add<LedgeStep>();
    registry.add<KnockDown>();
    registry.add<FallLeft>();
    registry.add<FallRight>();
    registry.add<Ladder>();
    registry.add<LadderClimbed>();
    registry.add<LadderAdditionalHandler>();
    // These three share one header, but adding one does not add the others.
    registry.add<SpearOfOdin>();
    registry.add<SpearPlatform>();
    registry.add<SpearOff>();
    registry.add<SoundsManagerIvor>();
    // It has no fields or operations of its own and is added so that its class is known to the
    // registry.
    registry.add<SoundManagerScript>();
    registry.add<Spear>();
    registry.add<Unit>();
    registry.add<Sword>();
    registry.add<ivorAttack>();
    registry.add<AttackFast>();
    registry.add<AttackTrigger>();
    registry.add<AttacksIvor>();
    registry.add<AttackCollider>();
    registry.add<ShieldSwap>();
}

}  // namespace saga
