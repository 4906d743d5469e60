#include "enemies/enemy.h"

#include "enemies/conventions.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Enemy::update() {
    float dt = game().delta_time();
    if (daze_frame(dazedTime, dt)) {
        eSpeed = 0;
    } else if (dazed_) {
        eSpeed = walkingSpeed_;
        dazed_ = false;
    }
    if (eHealth <= 0) game().destroy(&object());
    Vec3 p = object().position();
    object().set_position(p - object().right() * (eSpeed * dt));
}

void Enemy::takeDamage(int damage) {
    // A hit during a daze lengthens it; the speed to come back to is the one before the first.
    if (!dazed_) walkingSpeed_ = eSpeed;
    dazed_ = true;
    dazedTime = startDazedTime;
    game().spawn(bloodEffect, object().position());
    eHealth -= damage;
    game().log().write("take damage works");
}

void Enemy::bind(ClassBuilder<Enemy>& c) {
    c.field("eHealth", &Enemy::eHealth)
        .field("eSpeed", &Enemy::eSpeed)
        .field("bloodEffect", &Enemy::bloodEffect)
        .field("dazedTime", &Enemy::dazedTime)
        .field("startDazedTime", &Enemy::startDazedTime)
        .op("takeDamage", &Enemy::takeDamage);
}

}  // namespace saga
