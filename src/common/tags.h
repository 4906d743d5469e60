#pragma once

#include "platform/collider.h"

namespace saga {

// The tags the game reads, in one place: objects are found by them and contacts told apart.
namespace tags {
inline constexpr const char* Player = "Player";  // the hero
inline constexpr const char* GM = "GM";          // the game hub
inline constexpr const char* GM2 = "GM2";        // the hub of the deep levels
inline constexpr const char* Sword = "Sword";    // the hero's sword hit box
inline constexpr const char* Arrow = "Arrow";    // the hero's thrown spears
inline constexpr const char* Block = "Block";    // the hero's raised shield
inline constexpr const char* Shield = "Shield";  // what makes a following monster play its blocked pose
inline constexpr const char* MonsterWeapon = "MonsterWeapon";  // enemy hit boxes that hurt the hero
inline constexpr const char* Trap = "Trap";                    // hazards that kill enemies; the crusher
inline constexpr const char* Ground = "Ground";
inline constexpr const char* Enemy = "Enemy";    // enemies that set off static traps
inline constexpr const char* Object = "Object";  // other objects that set off animation traps
inline constexpr const char* Platform = "Platform";  // a moving platform's collider
inline constexpr const char* Fire = "Fire";          // sets the hero burning
inline constexpr const char* Sun = "Sun";            // turns dwarves to stone
inline constexpr const char* Mjod = "Mjod";          // mead pick-ups
inline constexpr const char* SpearWall = "SpearWall";  // walls where a spear leaves a platform
inline constexpr const char* MagicWall = "MagicWall";  // opens a magic wall
inline constexpr const char* MonsterTarget = "Monster Target";  // where bolts and spiders are removed
inline constexpr const char* MonsterRotationPoint = "MonsterRotationPoint";  // patrol turn markers
inline constexpr const char* MonsterRotationPointTwo = "MonsterRotationPointTwo";
inline constexpr const char* ArmorBarUI = "ArmorBarUI";  // the armour gauge's object
// The training yard's drills, each for the mark it must reach.
inline constexpr const char* Ram = "Ram";
inline constexpr const char* Sled = "Sled";
inline constexpr const char* Shadow = "Shadow";
// Every tag above, for `saga check` to hold the scenes' tag fields to.
inline constexpr const char* all[] = {Player, GM, GM2, Sword, Arrow, Block, Shield, MonsterWeapon, Trap, Ground, Enemy,
                                      Object, Platform, Fire, Sun, Mjod, SpearWall, MagicWall, MonsterTarget,
                                      MonsterRotationPoint, MonsterRotationPointTwo, ArmorBarUI, Ram, Sled, Shadow};
}  // namespace tags

// Whether the other side of a contact carries `tag`.
inline bool has_tag(const Collider& other, const char* tag) { return other.object().tag == tag; }
inline bool is_hero(const Collider& other) { return has_tag(other, tags::Player); }

}  // namespace saga
