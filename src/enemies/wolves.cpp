/*
 * Runs two walking enemies through the same frame: measure the hero, settle death, rest if he is
 * out of sight, attack if he is in reach, then walk. The shared steps hand their results on
 * through fields: measure leaves Distance and the reach flag for the later steps, so it has to
 * come first. The two update methods differ in what they do at death and in how they choose an
 * attack. Sword hits arrive apart from the frame, through the trigger callbacks, and lower health;
 * the next update finds it at 0 or below and starts the death.
 */
#include "enemies/wolves.h"

#include "common/tags.h"
#include "hero/gauges.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/preferences.h"

namespace saga {

void StepWalker::measure() {
    // Cleared on every frame while stop is set, so a step the scene asks for through MoveR or
    // MoveL afterwards covers no distance.
    if (stop) speed = 0;
    Distance = distance_2d(Boss->position(), Player->position());
    update_reach(Distance, attackDistance, IvorNearBoss);
}

void StepWalker::rest_when_far() {
    // Exactly at VisibleAre the hero still counts as seen, here and in walk: with VisibleAre 10
    // the walker may step at 10 and rests at 10.5.
    if (Distance <= VisibleAre) return;
    speed = 0;
    anim->set_trigger("Idle");
}

bool StepWalker::attack_due() {
    // The distance is tested beside the reach flag, so both must agree. Health is the value shared
    // with the health gauge, so the attacks end at the first check after it drops to 0.
    return Distance <= attackDistance && IvorNearBoss && game().values<Health>().health > 0 && !hero_fallen();
}

void StepWalker::walk() {
    if (stop) return;
    if (Distance <= close_enough || Distance > VisibleAre) return;
    // The turn comes before the side is read, because Fliping may toggle IsWatchingLeft, and speed
    // is set before the step, because MoveL and MoveR step by it. With NewSpeed 0.05 and the hero
    // 3.5 away, one call steps by 0.05; at exactly 3 the walker stands.
    Fliping();
    speed = NewSpeed;
    anim->set_trigger("Move");
    stop = false;
    if (IsWatchingLeft) MoveL();
    else MoveR();
}

void StepWalker::bind(ClassBuilder<StepWalker>& c) {
    c.field("speed", &StepWalker::speed, "world units per step move (each MoveR or MoveL)")
        .field("NewSpeed", &StepWalker::NewSpeed, "walking speed: world units per step")
        .field("Boss", &StepWalker::Boss, "the body the distance to the hero is measured from")
        .field("Player", &StepWalker::Player, "the hero's object")
        .field("Distance", &StepWalker::Distance, "distance to the hero at the last frame, world units")
        .field("IsWatchingLeft", &StepWalker::IsWatchingLeft, "it moves left; toggled at each half turn")
        .field("anim", &StepWalker::anim, "its animator")
        .field("stop", &StepWalker::stop, "set by StopMovement: it stands until ProceedMovement")
        .field("VisibleAre", &StepWalker::VisibleAre, "sight radius, world units: farther away it rests")
        .field("timeToDestroy", &StepWalker::timeToDestroy, "seconds from its death to its removal")
        .field("health", &StepWalker::health, "hit points; a sword blow takes 1, at 0 or below it dies")
        .field("DamageSound", &StepWalker::DamageSound, "shown (its sound plays) when a sword blow hits it")
        .field("randSound", &StepWalker::randSound, "the beast's last sound choice; the wolf leaves it alone")
        .field("randAttack", &StepWalker::randAttack, "the beast's last attack choice; the wolf leaves it alone")
        .field("attackDistance", &StepWalker::attackDistance, "within this distance the hero is in reach, world units")
        .field("IvorNearBoss", &StepWalker::IvorNearBoss, "the hero is in reach")
        .op("Fliping", &StepWalker::Fliping)
        .op("MoveR", &StepWalker::MoveR)
        .op("MoveL", &StepWalker::MoveL)
        .op("FlipLeft", &StepWalker::FlipLeft)
        .op("FlipRight", &StepWalker::FlipRight)
        .op("StopMovement", &StepWalker::StopMovement)
        .op("ProceedMovement", &StepWalker::ProceedMovement)
        .op("stopMove", &StepWalker::stopMove)
        .op("takeDamage", &StepWalker::takeDamage);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Dead", &StepWalker::anim)
        .sets(ParameterType::Trigger, "Idle", &StepWalker::anim)
        .sets(ParameterType::Trigger, "Move", &StepWalker::anim);
}

void wolfBeh::update() {
    measure();
    // This branch runs again on each update until the wolf is gone, so leave_remains has to bear
    // repeated calls.
    if (health <= 0) {
        anim->set_trigger("Dead");
        leave_remains();
        destroy_after(timeToDestroy);
    }
    rest_when_far();
    if (attack_due()) anim->set_trigger("Attack");
    walk();
}

void wolfBeh::leave_remains() {
    Vec3 at = ThisObj->position();
    // The effect call stands first in the condition so that it is made for a wolf without a bonus
    // too; swapped, a false MonsterWithBonus would skip it. Its result also gates the bonus, which
    // keeps later frames of the same death from dropping another.
    if (death_effect(Effect, at) && MonsterWithBonus) spawn_at(Bonus, at);
}

void wolfBeh::on_trigger_enter(Collider& other) {
    // A trap kills whatever health is left and does not go through the death branch of update, so
    // the remains are left from here.
    if (has_tag(other, tags::Trap)) {
        destroy_after(0);
        leave_remains();
        return;
    }
    if (!has_tag(other, tags::Sword)) return;
    // Counted per entry of the sword into the collider, not per frame of contact: with health 3,
    // the third entry brings it to 0 and the next update starts the death.
    health -= 1;
    DamageSound->set_active(true);
    anim->set_trigger("Damaged");
    // Pushed away from the side it faces.
    rb->add_force({IsWatchingLeft ? PushPower : -PushPower, 0});
}

void testmove1::update() {
    measure();
    // The bar is set before the death check, so the blow that kills shows on it as well.
    show_health(healthBar, static_cast<float>(health));
    if (health <= 0) {
        anim->set_trigger("Dead");
        destroy_after(timeToDestroy);
    }
    rest_when_far();
    if (attack_due()) {
        static const char* const attacks[] = {"Attack1", "Attack2", "Attack3"};
        // This halt holds where walk returns early, as within 3 units of the hero; farther out,
        // walk sets NewSpeed again in the same frame.
        speed = 0;
        // The value indexes the three names above, so it has to stay within 0 to 2. Another attack
        // needs its name, a wider range and its trigger in bind together.
        randAttack = game().random().range_int(0, 3);
        anim->set_trigger(attacks[randAttack]);
    }
    walk();
}

void testmove1::on_trigger_enter(Collider& other) {
    if (!has_tag(other, tags::Sword)) return;
    health -= 1;
    // The draw picks the sound that joins DamageSoundDef: 1 gives DamageSound2, any other value
    // gives DamageSound.
    randSound = game().random().range_int(0, 2);
    DamageSoundDef->set_active(true);
    (randSound == 1 ? DamageSound2 : DamageSound)->set_active(true);
}

// The player may have turned camera shaking off.
void testmove1::CamerShake() {
    if (game().values<Preferences>().camera_shake) Camanim->set_trigger("Shake1");
}

void wolfBeh::bind(ClassBuilder<wolfBeh>& c) {
    c.field("PushPower", &wolfBeh::PushPower, "sideways force of a sword blow on it, newtons")
        .field("rb", &wolfBeh::rb, "its body")
        .field("Effect", &wolfBeh::Effect, "spawned at ThisObj when it dies")
        .field("ThisObj", &wolfBeh::ThisObj, "where the death effect and the bonus appear")
        .field("Bonus", &wolfBeh::Bonus, "spawned with the death effect when MonsterWithBonus is set")
        .field("MonsterWithBonus", &wolfBeh::MonsterWithBonus, "it leaves a bonus when it dies");
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Attack", &StepWalker::anim).sets(ParameterType::Trigger, "Damaged", &StepWalker::anim);
}

void testmove1::bind(ClassBuilder<testmove1>& c) {
    // The order list mixes inherited fields with its own, so Camanim and healthBar stand among the
    // base fields rather than after them.
    c.field("Camanim", &testmove1::Camanim, "the camera rig's animator, shaken by CamerShake")
        .field("healthBar", &testmove1::healthBar, "the slider that shows its health")
        .field("DamageSound2", &testmove1::DamageSound2, "shown instead of DamageSound for one blow in two, at random")
        .field("DamageSoundDef", &testmove1::DamageSoundDef, "shown at every sword blow on it")
        .field_order({"speed", "NewSpeed", "Boss", "Player", "Distance", "IsWatchingLeft", "anim", "Camanim", "stop",
                      "VisibleAre", "timeToDestroy", "health", "healthBar", "DamageSound", "DamageSound2",
                      "DamageSoundDef", "randSound", "randAttack", "attackDistance", "IvorNearBoss"})
        .op("CamerShake", &testmove1::CamerShake);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Shake1", &testmove1::Camanim)
        .sets(ParameterType::Trigger, "Attack1", &StepWalker::anim)
        .sets(ParameterType::Trigger, "Attack2", &StepWalker::anim)
        .sets(ParameterType::Trigger, "Attack3", &StepWalker::anim);
}

}  // namespace saga
