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

void Shot_Staff::start() { find_hero(game(), Ivor, target); }

void Shot_Staff::update() {
    Vec3 here = object().position();
    Vec3 there = target->position();
    Distance = Vec2{there.x - here.x, there.y - here.y}.length();
    if (health <= 0) game().destroy(&object());
    if (timer <= 0 && Distance < attackDistance) {
        game().spawn(fireBall, firePoint->position());
        timer = timeBetweenFire;
    }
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
        object().set_position({p.x + BackSpeed * game().delta_time(), p.y, 0});
    } else {
        object().set_position(move_towards(p, target->position(), speed));
    }
}

void FireBall::on_trigger_enter(Collider& other) {
    if (is_hero(other) && !Ivor->isBlocking) {
        Ivor->ReceiveDamage();
        game().destroy(&object());
    }
    if (has_tag(other, tags::Block)) {
        back = true;
        swordTrigger->set_active(true);
        flame1->set_active(false);
        flame2->set_active(true);
        game().destroy(&object(), reflected_lifetime);
    }
    if (has_tag(other, tags::Ground)) game().destroy(&object());
}

void Shot_Staff::bind(ClassBuilder<Shot_Staff>& c) {
    c.field("firePoint", &Shot_Staff::firePoint)
        .field("fireBall", &Shot_Staff::fireBall)
        .field("timer", &Shot_Staff::timer)
        .field("timeBetweenFire", &Shot_Staff::timeBetweenFire)
        .field("health", &Shot_Staff::health)
        .field("Effect", &Shot_Staff::Effect)
        .field("Distance", &Shot_Staff::Distance)
        .field("attackDistance", &Shot_Staff::attackDistance)
        .field("target", &Shot_Staff::target)
        .field("Ivor", &Shot_Staff::Ivor);
}

void FireBall::bind(ClassBuilder<FireBall>& c) {
    c.field("speed", &FireBall::speed)
        .field("BackSpeed", &FireBall::BackSpeed)
        .field("Ivor", &FireBall::Ivor)
        .field("target", &FireBall::target)
        .field("back", &FireBall::back)
        .field("swordTrigger", &FireBall::swordTrigger)
        .field("flame1", &FireBall::flame1)
        .field("flame2", &FireBall::flame2);
}

}  // namespace saga
