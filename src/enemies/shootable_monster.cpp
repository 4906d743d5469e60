/*
 * Patrols between turn markers, halts and shoots while the hero is in the sight box, and is dazed,
 * hurt or killed by hits. The physics step looks for the hero, sets the patrol speed from what it
 * found and then moves; the frame step fires, handles the death and runs the daze. The two share
 * playerChecked, dazedTime and defaultSpeed, so a shot depends on the latest look for the hero.
 * Sword contacts and swings lower the health, and the frame step acts on it.
 */
#include "enemies/shootable_monster.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/physics.h"

namespace saga {

// A start runs before the clock moves on to its frame, so the first shot is held for a clock
// later than the frame it started in: never in its first frame.
void ShootableMonster::start() { nextFire = static_cast<float>(game().time() + game().delta_time()); }

// The order matters: StopMonster reads the playerChecked just set, and the patrol move reads the
// defaultSpeed that StopMonster just set.
void ShootableMonster::fixed_update() {
    CheckPlayer();
    StopMonster();
    // A monster that does not patrol still looks for the hero and takes its shooting pose, as both
    // come before this return.
    if (!IsGhostMovable) return;
    if (!Rotated) MoveGhostLeft();
    if (Rotated) MoveGhostRight();
}

// Anything found on the Player layers in the RangeX by RangeY box round visibleZone counts as the
// hero. While he is fallen the query is skipped, because the test before it already fails.
void ShootableMonster::CheckPlayer() {
    Vec2 centre = visibleZone->position().xy();
    // A fallen hero is not looked for: the monster lowers its aim and patrols on.
    playerChecked = !hero_fallen() && !game().physics().overlap_box_all(centre, {RangeX, RangeY}, 0, Player).empty();
}

// A dazed monster stands as one that sees the hero does, so a sword hit halts the patrol for the
// daze; the shooting pose follows the hero alone.
void ShootableMonster::StopMonster() {
    // The condition is the whole of "sees the hero or is dazed": with Speed 3 and 0.2 s of daze
    // left the result is 0, and it is 3 once neither holds.
    defaultSpeed = playerChecked || dazedTime > 0 ? 0 : Speed;
    anim->set_bool(ShootTriger, playerChecked);
}

void ShootableMonster::MoveGhostLeft() { glide(defaultSpeed * game().delta_time(), false); }

void ShootableMonster::MoveGhostRight() { glide(defaultSpeed * game().delta_time(), true); }

void ShootableMonster::update() {
    CheckIfTimeToFire();
    // Health is compared here and not where it is lowered, so a killing blow from a sword contact
    // or from takeDamage shows at the next frame step.
    if (dying_step(health <= 0, timeToDestroy)) anim->set_bool("Dead 1", true);
    // The hero's presence is not considered here, yet a monster that sees him stays halted, since
    // fixed_update runs StopMonster again before it moves.
    if (daze_frame(dazedTime, game().delta_time())) defaultSpeed = 0;
    else defaultSpeed = Speed;
}

void ShootableMonster::CheckIfTimeToFire() {
    // Compared at the precision `nextFire` is kept in, so a clock equal to it is not later.
    auto now = static_cast<float>(game().time());
    if (now > nextFire && playerChecked && notUnderAttack) {
        spawn_at(bullet, bulletAppears->position());
        // Counted from the actual shot, not from when it was due: with a fireRate of 2, a shot at
        // 5.5 allows the next only after 7.5. While nothing is fired nextFire stays put, so once
        // it is past, the monster can fire as soon as it sees the hero.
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
    // The daze restarts and does not add up: with 0.2 s left and a startDazedTime of 0.6, it
    // becomes 0.6.
    dazedTime = startDazedTime;
    health -= damage;
}

// The shooting pose's parameter is declared through ShootTriger because its name is data; "Dead 1"
// and "Damage" are written out again at the end and must match the names used in update and
// takeDamage.
void ShootableMonster::bind(ClassBuilder<ShootableMonster>& c) {
    c.field("IsGhostMovable", &ShootableMonster::IsGhostMovable, "it patrols")
        .field("effect", &ShootableMonster::effect)
        .field("timeToDestroy", &ShootableMonster::timeToDestroy, "seconds from its death to its removal")
        .field("Rotated", &ShootableMonster::Rotated, "mirrored by the first turn marker: it patrols right")
        .field("ScaleX", &ShootableMonster::ScaleX, "its scale along x, restored by the second turn marker (the first mirrors it)")
        .field("ScaleY", &ShootableMonster::ScaleY, "its scale along y, restored by the second turn marker")
        .field("ScaleZ", &ShootableMonster::ScaleZ, "its scale along z, restored by the second turn marker")
        .field("defaultSpeed", &ShootableMonster::defaultSpeed, "current patrol speed, world units per second")
        .field("Speed", &ShootableMonster::Speed, "patrol speed, world units per second")
        .field("health", &ShootableMonster::health, "hit points; a sword contact takes 1, at 0 or below it dies")
        .field("dazedTime", &ShootableMonster::dazedTime, "seconds of daze left: it stands")
        .field("startDazedTime", &ShootableMonster::startDazedTime, "seconds a swing dazes it for")
        .field("RangeX", &ShootableMonster::RangeX, "width of the sight box, world units")
        .field("RangeY", &ShootableMonster::RangeY, "height of the sight box, world units")
        .field("bullet", &ShootableMonster::bullet, "what it shoots")
        .field("visibleZone", &ShootableMonster::visibleZone, "centre of the sight box")
        .field("radiusTrigger", &ShootableMonster::radiusTrigger)
        .field("playerChecked", &ShootableMonster::playerChecked, "the hero is inside the sight box")
        .field("Player", &ShootableMonster::Player, "the layers the sight box looks for the hero on")
        .field("anim", &ShootableMonster::anim, "its animator")
        .field("notUnderAttack", &ShootableMonster::notUnderAttack, "it may shoot; a swing clears it until NotUnderAttack")
        .field("ShootTriger", &ShootableMonster::ShootTriger, "the animation bool that holds its shooting pose while it sees the hero")
        .field("SetDistance", &ShootableMonster::SetDistance)
        .field("fireRate", &ShootableMonster::fireRate, "seconds between shots")
        .field("nextFire", &ShootableMonster::nextFire, "game clock time of the earliest next shot, seconds")
        .field("bulletAppears", &ShootableMonster::bulletAppears, "where its shots appear")
        .field("DeathEffect", &ShootableMonster::DeathEffect, "spawned when a trap kills it")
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
