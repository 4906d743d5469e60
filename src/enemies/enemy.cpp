/*
 * Walks an enemy to its own left and stops it for a while after each hit. takeDamage only records
 * the hit and starts the daze; the next update zeroes the speed, counts the daze down, restores
 * the speed and removes an enemy without health. dazed_ links the two: it stays set from the first
 * hit until the saved speed is back.
 */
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
    // Subtracting the object's right vector makes the walk follow its orientation, so a half turn
    // reverses it.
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
    c.field("eHealth", &Enemy::eHealth, "health points; a hit takes its damage, at 0 or below it is gone")
        .field("eSpeed", &Enemy::eSpeed, "walking speed to its own left, world units per second; 0 while dazed")
        .field("bloodEffect", &Enemy::bloodEffect, "spawned where it is when a hit lands")
        .field("dazedTime", &Enemy::dazedTime, "seconds of daze left")
        .field("startDazedTime", &Enemy::startDazedTime, "seconds a hit dazes it for")
        .op("takeDamage", &Enemy::takeDamage);
}

}  // namespace saga
