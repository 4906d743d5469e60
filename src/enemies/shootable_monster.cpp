#include "enemies/shootable_monster.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/physics.h"

namespace saga {

// A start runs before the clock moves on to its frame, so the first shot is held for a clock
// later than the frame it started in: never in its first frame.
void ShootableMonster::start() { nextFire = static_cast<float>(game().time() + game().delta_time()); }

void ShootableMonster::fixed_update() {
    CheckPlayer();
    StopMonster();
    if (!IsGhostMovable) return;
    if (!Rotated) MoveGhostLeft();
    if (Rotated) MoveGhostRight();
}

void ShootableMonster::CheckPlayer() {
    Vec2 centre = visibleZone->position().xy();
    // A fallen hero is not looked for: the monster lowers its aim and patrols on.
    playerChecked = !hero_fallen() && !game().physics().overlap_box_all(centre, {RangeX, RangeY}, 0, Player).empty();
}

// A dazed monster stands as one that sees the hero does, so a sword hit halts the patrol for the
// daze; the shooting pose follows the hero alone.
void ShootableMonster::StopMonster() {
    defaultSpeed = playerChecked || dazedTime > 0 ? 0 : Speed;
    anim->set_bool(ShootTriger, playerChecked);
}

void ShootableMonster::MoveGhostLeft() { glide(defaultSpeed * game().delta_time(), false); }

void ShootableMonster::MoveGhostRight() { glide(defaultSpeed * game().delta_time(), true); }

void ShootableMonster::update() {
    CheckIfTimeToFire();
    if (dying_step(health <= 0, timeToDestroy)) anim->set_bool("Dead 1", true);
    if (daze_frame(dazedTime, game().delta_time())) defaultSpeed = 0;
    else defaultSpeed = Speed;
}

void ShootableMonster::CheckIfTimeToFire() {
    // Compared at the precision `nextFire` is kept in, so a clock equal to it is not later.
    auto now = static_cast<float>(game().time());
    if (now > nextFire && playerChecked && notUnderAttack) {
        spawn_at(bullet, bulletAppears->position());
        nextFire = now + fireRate;
    }
}

void ShootableMonster::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Trap)) trap_death(DeathEffect, 0);
    if (has_tag(other, tags::Sword)) health -= 1;
    mirror_on_marker(other, {ScaleX, ScaleY, ScaleZ}, Rotated);
}

void ShootableMonster::takeDamage(int damage) {
    anim->set_trigger("Damage");
    notUnderAttack = false;
    dazedTime = startDazedTime;
    health -= damage;
}

void ShootableMonster::bind(ClassBuilder<ShootableMonster>& c) {
    c.field("IsGhostMovable", &ShootableMonster::IsGhostMovable)
        .field("effect", &ShootableMonster::effect)
        .field("timeToDestroy", &ShootableMonster::timeToDestroy)
        .field("Rotated", &ShootableMonster::Rotated)
        .field("ScaleX", &ShootableMonster::ScaleX)
        .field("ScaleY", &ShootableMonster::ScaleY)
        .field("ScaleZ", &ShootableMonster::ScaleZ)
        .field("defaultSpeed", &ShootableMonster::defaultSpeed)
        .field("Speed", &ShootableMonster::Speed)
        .field("health", &ShootableMonster::health)
        .field("dazedTime", &ShootableMonster::dazedTime)
        .field("startDazedTime", &ShootableMonster::startDazedTime)
        .field("RangeX", &ShootableMonster::RangeX)
        .field("RangeY", &ShootableMonster::RangeY)
        .field("bullet", &ShootableMonster::bullet)
        .field("visibleZone", &ShootableMonster::visibleZone)
        .field("radiusTrigger", &ShootableMonster::radiusTrigger)
        .field("playerChecked", &ShootableMonster::playerChecked)
        .field("Player", &ShootableMonster::Player)
        .field("anim", &ShootableMonster::anim)
        .field("notUnderAttack", &ShootableMonster::notUnderAttack)
        .field("ShootTriger", &ShootableMonster::ShootTriger)
        .field("SetDistance", &ShootableMonster::SetDistance)
        .field("fireRate", &ShootableMonster::fireRate)
        .field("nextFire", &ShootableMonster::nextFire)
        .field("bulletAppears", &ShootableMonster::bulletAppears)
        .field("DeathEffect", &ShootableMonster::DeathEffect)
        .op("takeDamage", &ShootableMonster::takeDamage)
        .op("NotUnderAttack", &ShootableMonster::NotUnderAttack)
        .op("StopAfterDeath", &ShootableMonster::StopAfterDeath)
        .op("StopMonster", &ShootableMonster::StopMonster)
        .op("MoveGhostLeft", &ShootableMonster::MoveGhostLeft)
        .op("MoveGhostRight", &ShootableMonster::MoveGhostRight)
        .op("CheckIfTimeToFire", &ShootableMonster::CheckIfTimeToFire)
        .op("CheckPlayer", &ShootableMonster::CheckPlayer);
    // The animation parameters it sets, for saga check.
    c.sets_named_by(ParameterType::Bool, &ShootableMonster::ShootTriger, &ShootableMonster::anim)
        .sets(ParameterType::Bool, "Dead 1", &ShootableMonster::anim)
        .sets(ParameterType::Trigger, "Damage", &ShootableMonster::anim);
}

}  // namespace saga
