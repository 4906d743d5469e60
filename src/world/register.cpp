/*
 * Enters the component classes of the world subsystem into the registry it is handed. One function
 * makes one add call per class, without branches or state of its own, so its whole effect lies in
 * the Registry passed by reference. Each class named in a call has to be declared by one of the
 * headers included here.
 */
#include "world/register.h"

#include "platform/registry.h"
#include "world/animation_traps.h"
#include "world/ballista.h"
#include "world/destructibles.h"
#include "world/doors.h"
#include "world/falling_trap.h"
#include "world/fire_staff.h"
#include "world/fire_trap.h"
#include "world/gates.h"
#include "world/hurting_traps.h"
#include "world/keys.h"
#include "world/level_arm.h"
#include "world/platforms.h"
#include "world/roots.h"
#include "world/runic_gates.h"
#include "world/throw_stone.h"
#include "world/troll_guardian.h"
#include "world/vertical_trap.h"
#include "world/walls.h"

namespace saga {

void register_world(Registry& registry) {
    // Traps and hazards
    registry.add<StaticTrap>();
    registry.add<TrapTrigger>();
    registry.add<MovedTrap>();
    registry.add<Traps>();
    registry.add<TrapPush>();
    registry.add<HammerLeft>();
    registry.add<ThrowStone>();
    registry.add<FallingTrap>();
    registry.add<VerticalTrap>();
    // These two markers write the heading that VerticalTrap moves by, so a crusher relies on them
    // to turn round at its ends.
    registry.add<TrapPointA>();
    registry.add<TrapPointB>();
    registry.add<fire_trap>();
    registry.add<RootTrap>();
    registry.add<Root_Obstacle>();
    registry.add<BalistaArrow>();
    registry.add<FireBalista>();
    registry.add<Shot_Staff>();
    registry.add<FireBall>();
    // Platforms, doors, teleports and levers
    registry.add<MovedPlatform>();
    // PointA and PointB are classes here, distinct from the bool fields of the same names in
    // VerticalTrap.
    registry.add<PointA>();
    registry.add<PointB>();
    registry.add<Teleport>();
    registry.add<TeleporExit>();
    registry.add<DoorTeleport>();
    registry.add<DoorExit>();
    registry.add<DoorIconShow>();
    registry.add<LevelArm>();
    // Keys, gates and the troll's bridge
    registry.add<Gates>();
    registry.add<GatesKey>();
    registry.add<Key>();
    registry.add<KeyController>();
    registry.add<KeyUI>();
    registry.add<KeyRunes>();
    // KeyRunes, added just above, holds a Ref to this class and sets its rune flags.
    registry.add<RunicGates>();
    registry.add<Troll_guardian>();
    // Destructible objects
    registry.add<Barrel>();
    registry.add<DestructibleBush>();
    registry.add<Destroy_by_Attack>();
    registry.add<WhallToDestroy>();
    registry.add<DestructibleWall>();
}

}  // namespace saga
