/*
 * Moves a fire ball once per physics step and ends it on contact. Each step drifts right, flies
 * straight on or homes on the hero, then records the direction travelled. A blocked hit switches
 * from homing to straight flight along that recorded direction.
 */
#include "enemies/dragon_fire.h"

#include "common/tags.h"
#include "enemies/conventions.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void DragonFire::start() { find_hero(game(), Ivor, target); }

void DragonFire::fixed_update() {
    Vec3 from = object().position();
    // The drift wins over the other two moves. BackSpeed is scaled by the frame time, while speed
    // is a whole distance per physics step.
    if (back) {
        object().set_position({from.x + BackSpeed * game().delta_time(), from.y, 0});
    } else if (passing_) {
        object().set_position({from.x + heading_.x * speed, from.y + heading_.y * speed, 0});
    } else {
        approach(object(), target->position(), speed);
    }
    Vec2 moved = object().position().xy() - from.xy();
    // A step of (0.3, 0.4) has length 0.5 and gives the heading (0.6, 0.8). A step without
    // movement keeps the old heading and avoids a division by zero.
    if (moved.length() > 0) heading_ = moved * (1 / moved.length());
}

void DragonFire::on_trigger_enter(Collider& other) {
    if (is_hero(other)) {
        // Nothing clears passing_ again, so a blocked ball never goes back to homing.
        if (!Ivor->isBlocking) game().destroy(&object());
        else passing_ = true;
    }
    if (has_tag(other, tags::Ground)) game().destroy(&object());
}

void DragonFire::bind(ClassBuilder<DragonFire>& c) {
    c.field("speed", &DragonFire::speed, "world units per physics step toward the hero")
        .field("BackSpeed", &DragonFire::BackSpeed, "world units per second, drifting right while back is set")
        .field("Ivor", &DragonFire::Ivor, "the hero, found when it starts")
        .field("target", &DragonFire::target, "the hero's object, found when it starts")
        .field("back", &DragonFire::back, "it drifts right at BackSpeed instead of flying at the hero")
        .field("swordTrigger", &DragonFire::swordTrigger)
        .field("flame1", &DragonFire::flame1)
        .field("flame2", &DragonFire::flame2);
}

}  // namespace saga
