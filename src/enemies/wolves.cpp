#include "enemies/wolves.h"

#include "common/tags.h"
#include "hero/gauges.h"
#include "platform/preferences.h"
#include "platform/registry.h"

namespace saga {

namespace {

constexpr float close_enough = 3;  // world units: the walkers stop this near the hero

// The start of each frame: a stopped walker loses its speed, then the distance and the reach.
template <class W>
void measure(W& w) {
    if (w.stop) w.speed = 0;
    w.Distance = distance_2d(w.Boss->position(), w.Player->position());
    update_reach(w.Distance, w.attackDistance, w.IvorNearBoss);
}

template <class W>
void rest_when_far(W& w) {
    if (w.Distance <= w.VisibleAre) return;
    w.speed = 0;
    w.anim->set_trigger("Idle");
}

// A hero who is already dead is not attacked again.
template <class W>
bool attack_due(const W& w) {
    return w.Distance <= w.attackDistance && w.IvorNearBoss && w.game().template values<Health>().health > 0;
}

// Within sight and farther than `close_enough`: turn toward the hero and take one step.
template <class W>
void walk(W& w) {
    if (w.stop) return;
    if (w.Distance <= close_enough || w.Distance > w.VisibleAre) return;
    w.Fliping();
    w.speed = w.NewSpeed;
    w.anim->set_trigger("Move");
    w.stop = false;
    if (w.IsWatchingLeft) w.MoveL();
    else w.MoveR();
}

template <class W>
void bind_walker(ClassBuilder<W>& c) {
    c.op("Fliping", &W::Fliping)
        .op("MoveR", &W::MoveR)
        .op("MoveL", &W::MoveL)
        .op("FlipLeft", &W::FlipLeft)
        .op("FlipRight", &W::FlipRight)
        .op("StopMovement", &W::StopMovement)
        .op("ProceedMovement", &W::ProceedMovement)
        .op("stopMove", &W::stopMove)
        .op("takeDamage", &W::takeDamage);
}

}  // namespace

void wolfBeh::update() {
    measure(*this);
    if (health <= 0) {
        anim->set_trigger("Dead");
        leave_remains();
        destroy_after(timeToDestroy);
    }
    rest_when_far(*this);
    if (attack_due(*this)) anim->set_trigger("Attack");
    walk(*this);
}

void wolfBeh::leave_remains() {
    Vec3 at = ThisObj->position();
    if (death_effect(Effect, at) && MonsterWithBonus) spawn_at(Bonus, at);
}

void wolfBeh::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Trap)) {
        destroy_after(0);
        leave_remains();
        return;
    }
    if (!has_tag(other, tags::Sword)) return;
    health -= 1;
    DamageSound->set_active(true);
    anim->set_trigger("Damaged");
    // Pushed away from the side it faces.
    rb->add_force({IsWatchingLeft ? PushPower : -PushPower, 0});
}

void testmove1::update() {
    measure(*this);
    show_health(healthBar, static_cast<float>(health));
    if (health <= 0) {
        anim->set_trigger("Dead");
        destroy_after(timeToDestroy);
    }
    rest_when_far(*this);
    if (attack_due(*this)) {
        static const char* const attacks[] = {"Attack1", "Attack2", "Attack3"};
        speed = 0;
        randAttack = game().random().range_int(0, 3);
        anim->set_trigger(attacks[randAttack]);
    }
    walk(*this);
}

void testmove1::on_trigger_enter(Collider& other) {
    if (!has_tag(other, tags::Sword)) return;
    health -= 1;
    randSound = game().random().range_int(0, 2);
    DamageSoundDef->set_active(true);
    (randSound == 1 ? DamageSound2 : DamageSound)->set_active(true);
}

// The player may have turned camera shaking off.
void testmove1::CamerShake() {
    if (game().values<Preferences>().camera_shake) Camanim->set_trigger("Shake1");
}

void wolfBeh::bind(ClassBuilder<wolfBeh>& c) {
    c.field("speed", &wolfBeh::speed)
        .field("NewSpeed", &wolfBeh::NewSpeed)
        .field("Boss", &wolfBeh::Boss)
        .field("Player", &wolfBeh::Player)
        .field("Distance", &wolfBeh::Distance)
        .field("IsWatchingLeft", &wolfBeh::IsWatchingLeft)
        .field("anim", &wolfBeh::anim)
        .field("stop", &wolfBeh::stop)
        .field("VisibleAre", &wolfBeh::VisibleAre)
        .field("timeToDestroy", &wolfBeh::timeToDestroy)
        .field("health", &wolfBeh::health)
        .field("DamageSound", &wolfBeh::DamageSound)
        .field("randSound", &wolfBeh::randSound)
        .field("randAttack", &wolfBeh::randAttack)
        .field("attackDistance", &wolfBeh::attackDistance)
        .field("IvorNearBoss", &wolfBeh::IvorNearBoss)
        .field("PushPower", &wolfBeh::PushPower)
        .field("rb", &wolfBeh::rb)
        .field("Effect", &wolfBeh::Effect)
        .field("ThisObj", &wolfBeh::ThisObj)
        .field("Bonus", &wolfBeh::Bonus)
        .field("MonsterWithBonus", &wolfBeh::MonsterWithBonus);
    bind_walker(c);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Dead", &wolfBeh::anim)
        .sets(ParameterType::Trigger, "Attack", &wolfBeh::anim)
        .sets(ParameterType::Trigger, "Damaged", &wolfBeh::anim)
        .sets(ParameterType::Trigger, "Idle", &wolfBeh::anim)
        .sets(ParameterType::Trigger, "Move", &wolfBeh::anim);
}

void testmove1::bind(ClassBuilder<testmove1>& c) {
    c.field("speed", &testmove1::speed)
        .field("NewSpeed", &testmove1::NewSpeed)
        .field("Boss", &testmove1::Boss)
        .field("Player", &testmove1::Player)
        .field("Distance", &testmove1::Distance)
        .field("IsWatchingLeft", &testmove1::IsWatchingLeft)
        .field("anim", &testmove1::anim)
        .field("Camanim", &testmove1::Camanim)
        .field("stop", &testmove1::stop)
        .field("VisibleAre", &testmove1::VisibleAre)
        .field("timeToDestroy", &testmove1::timeToDestroy)
        .field("health", &testmove1::health)
        .field("healthBar", &testmove1::healthBar)
        .field("DamageSound", &testmove1::DamageSound)
        .field("DamageSound2", &testmove1::DamageSound2)
        .field("DamageSoundDef", &testmove1::DamageSoundDef)
        .field("randSound", &testmove1::randSound)
        .field("randAttack", &testmove1::randAttack)
        .field("attackDistance", &testmove1::attackDistance)
        .field("IvorNearBoss", &testmove1::IvorNearBoss);
    bind_walker(c);
    c.op("CamerShake", &testmove1::CamerShake);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Dead", &testmove1::anim)
        .sets(ParameterType::Trigger, "Shake1", &testmove1::Camanim)
        .sets(ParameterType::Trigger, "Attack1", &testmove1::anim)
        .sets(ParameterType::Trigger, "Attack2", &testmove1::anim)
        .sets(ParameterType::Trigger, "Attack3", &testmove1::anim)
        .sets(ParameterType::Trigger, "Idle", &testmove1::anim)
        .sets(ParameterType::Trigger, "Move", &testmove1::anim);
}

}  // namespace saga
