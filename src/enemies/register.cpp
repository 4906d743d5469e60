/*
 * Adds the enemy behaviours to the registry it is given, one call per type, grouped by kind. The
 * calls work on the class types themselves, so a new enemy needs its header included here as well
 * as its own line. Monster comes before MoveableMonster and MeleeWalker before LootWalker, base
 * ahead of derived class.
 */
#include "enemies/register.h"

#include "enemies/archer.h"
#include "enemies/bad_dworf.h"
#include "enemies/bats.h"
#include "enemies/dragon_fire.h"
#include "enemies/draugr_beh.h"
#include "enemies/enemy.h"
#include "enemies/enemy_base.h"
#include "enemies/fat_draugr.h"
#include "enemies/flip_m.h"
#include "enemies/flyers.h"
#include "enemies/follow_ivor.h"
#include "enemies/melee_walker.h"
#include "enemies/monster.h"
#include "enemies/monster_beh.h"
#include "enemies/monster_lives.h"
#include "enemies/move_valka_to_camp.h"
#include "enemies/newone.h"
#include "enemies/newspiderscript.h"
#include "enemies/random_attack.h"
#include "enemies/shootable_monster.h"
#include "enemies/skeleton.h"
#include "enemies/sneak.h"
#include "enemies/spear_ghost.h"
#include "enemies/spider_bullet.h"
#include "enemies/spiders.h"
#include "enemies/state_behaviours.h"
#include "enemies/two_attack_walker.h"
#include "enemies/war_chief.h"
#include "enemies/wolves.h"
#include "platform/registry.h"

namespace saga {

void register_enemies(Registry& registry) {
    // EnemyBase comes ahead of the classes built on it, such as MeleeWalker and newspiderscript.
    registry.add<EnemyBase>();
    registry.add<Monster>();
    registry.add<MoveableMonster>();
    // Despite the names, this class and MonsterBeh derive from Unit and not from Monster.
    registry.add<MonsterLives>();
    registry.add<MonsterBeh>();
    registry.add<FlipM>();
    registry.add<Enemy>();
    registry.add<RandomAttack>();
    registry.add<IdleBeh>();
    registry.add<KINg_GHOST_ATTACK>();
    registry.add<ShootableMonster>();

    // The melee walkers.
    registry.add<MeleeWalker>();
    // Neither this class nor MeleeWalker gives a body to chase_pose, so both are abstract: they
    // are registered, but only classes derived from them can be constructed.
    registry.add<LootWalker>();
    registry.add<SkeletonKind>();
    registry.add<Skeleton>();
    registry.add<Bad_dworf>();
    registry.add<Draugr_Beh>();
    registry.add<TwoAttackWalker>();
    registry.add<WarChief>();
    registry.add<FatDraugr>();

    // Ranged and flying enemies.
    registry.add<Archer>();
    registry.add<Flyer>();
    registry.add<GhostController>();
    registry.add<SmallDragon>();
    registry.add<GhostConroller>();
    registry.add<TestSpearThrowwing>();
    registry.add<DragonFire>();
    registry.add<Bats>();

    // Spiders, wolves and simple walkers, and the companion.
    registry.add<SpiderKind>();
    registry.add<Spider>();
    registry.add<BlackSpider>();
    registry.add<SpiderStop>();
    registry.add<SpiderBullet>();
    // Built directly on EnemyBase, and grouped here because it is a spider too.
    registry.add<newspiderscript>();
    registry.add<StepWalker>();
    registry.add<wolfBeh>();
    registry.add<testmove1>();
    registry.add<Sneak>();
    // newone and MoveValkaToCamp derive straight from Behaviour, so they take nothing from
    // EnemyBase.
    registry.add<newone>();
    registry.add<FollowIvor>();
    registry.add<MoveValkaToCamp>();
}

}  // namespace saga
