/*
 * Pairs a staff that shoots with the ball it spawns. The staff measures its distance to the hero
 * every frame and fires when he is near and its reload has run out. The ball chases him in physics
 * steps until a Block collider turns it round, and from then on it flies straight with its sword
 * hit box on. A sword contact does not remove the staff directly: it lowers health, and the next
 * update acts on that.
 */
#include "world/fire_staff.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

namespace {
// A reflected ball that meets neither the ground nor the hero goes this many seconds after it
// turned back, instead of flying on for the rest of the level.
constexpr float reflected_lifetime = 5;
}  // namespace

// Fills both references from one search; update() reads target without a check, so this has to
// come first.
void Shot_Staff::start() { find_hero(game(), Ivor, target); }

void Shot_Staff::update() {
    Vec3 here = object().position();
    Vec3 there = target->position();
    // Only x and y count, so a difference in depth does not put the hero out of range.
    Distance = Vec2{there.x - here.x, there.y - here.y}.length();
    // Health starts at 0 in the class, so a staff needs a positive value set or its first update
    // removes it.
    if (health <= 0) game().destroy(&object());
    if (timer <= 0 && Distance < attackDistance) {
        game().spawn(fireBall, firePoint->position());
        timer = timeBetweenFire;
    }
    // Counts frames, not seconds, and runs down even while the hero is out of range. With
    // timeBetweenFire at 3, the shot's own frame leaves 2, the next two leave 1 and 0, and the
    // third frame after the shot fires again.
    if (timer > 0) timer -= 1;
}

void Shot_Staff::on_trigger_enter(Collider& other) {
    if (!has_tag(other, tags::Sword)) return;
    game().spawn(Effect, firePoint->position());
    health = -1;
}

void FireBall::start() { find_hero(game(), Ivor, target); }

void FireBall::fixed_update() {
    Vec3 p = object().position();
    if (back) {
        // BackSpeed is scaled by the step's time while speed below is used whole, so the two
        // values are not comparable.
        object().set_position({p.x + BackSpeed * game().delta_time(), p.y, 0});
    } else {
        object().set_position(move_towards(p, target->position(), speed));
    }
}

void FireBall::on_trigger_enter(Collider& other) {
    // A blocking hero takes no damage and the ball lives on, leaving the Block collider to turn
    // it. A ball already sent back can still hurt him once he lowers his guard.
    if (is_hero(other) && !Ivor->isBlocking) {
        Ivor->ReceiveDamage();
        game().destroy(&object());
    }
    if (has_tag(other, tags::Block)) {
        // Nothing here clears this again, so a ball that has turned never goes back to homing.
        back = true;
        swordTrigger->set_active(true);
        flame1->set_active(false);
        flame2->set_active(true);
        game().destroy(&object(), reflected_lifetime);
    }
    if (has_tag(other, tags::Ground)) game().destroy(&object());
}

void Shot_Staff::bind(ClassBuilder<Shot_Staff>& c) {
    c.field("firePoint", &Shot_Staff::firePoint, "where its fire balls and its breaking effect appear")
        .field("fireBall", &Shot_Staff::fireBall, "what it shoots")
        .field("timer", &Shot_Staff::timer, "frames until the next shot")
        .field("timeBetweenFire", &Shot_Staff::timeBetweenFire, "frames between shots")
        .field("health", &Shot_Staff::health, "at 0 or below it is removed; a sword cut sets it to -1")
        .field("Effect", &Shot_Staff::Effect, "spawned when a sword cuts it")
        .field("Distance", &Shot_Staff::Distance, "distance to the hero at the last frame, world units")
        .field("attackDistance", &Shot_Staff::attackDistance, "it shoots while the hero is nearer than this, world units")
        .field("target", &Shot_Staff::target, "the hero's object, found when it starts")
        .field("Ivor", &Shot_Staff::Ivor, "the hero, found when it starts");
}

void FireBall::bind(ClassBuilder<FireBall>& c) {
    c.field("speed", &FireBall::speed, "world units per physics step while homing in on the hero")
        .field("BackSpeed", &FireBall::BackSpeed, "world units per second along +x once the shield sends it back")
        .field("Ivor", &FireBall::Ivor, "the hero, found when it starts")
        .field("target", &FireBall::target, "the hero's object, found when it starts")
        .field("back", &FireBall::back, "sent back by the shield")
        .field("swordTrigger", &FireBall::swordTrigger, "its hit box that strikes the staff, on once it is sent back")
        .field("flame1", &FireBall::flame1, "its flame on the way out, off once it is sent back")
        .field("flame2", &FireBall::flame2, "its flame on the way back");
}

}  // namespace saga
