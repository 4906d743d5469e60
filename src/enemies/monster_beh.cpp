/*
 * Each frame moves the monster toward its target, then uses the distance to choose the speed of
 * the next frame's move, and triggers the slash within reach. Speed carries that choice over, so
 * following starts and stops one frame after the target crosses the sight range. The ghost
 * operations change only setSpeed, which reaches Speed at the next frame that finds the target in
 * sight.
 */
#include "enemies/monster_beh.h"

#include "common/tags.h"
#include "enemies/conventions.h"
#include "platform/animator.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void MonsterBeh::start() { Anim = object().get<Animator>(); }

void MonsterBeh::update() {
    Vec3 target = Target->position();
    // Measured from Monser along all three axes, while the move below tests the 2D distance from
    // this object, so the two can differ in the same frame.
    Distance = (target - Monser->position()).length();
    // The move uses the speed that the previous frame's sight test left.
    if (distance_2d(object().position(), target) > stoppingDistance) {
        approach(object(), target, Speed * game().delta_time());
        Fliping();
    }
    if (Distance >= valueDistance) {
        Speed = 0;
        Fliping();
    }
    // At exactly stoppingDistance Speed keeps its earlier value; with a sight of 10 and a reach of
    // 2, a distance of 6 gives setSpeed and 12 gives 0.
    if (Distance < valueDistance && Distance != stoppingDistance) {
        Speed = setSpeed;
        Fliping();
    }
    if (Distance <= stoppingDistance) Anim->set_trigger("Slash");
}

void MonsterBeh::Fliping() {
    // The side is tested afresh at each call, so a second call in the same frame turns it again
    // only if the target is still on its local right.
    if (on_local_right(object(), Target->position())) FlipRight();
}

void MonsterBeh::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Shield)) Anim->set_trigger("Blocked");
}

void MonsterBeh::bind(ClassBuilder<MonsterBeh>& c) {
    c.field("Anim", &MonsterBeh::Anim, "its animator, found when it starts")
        .field("Target", &MonsterBeh::Target, "what it follows and slashes at")
        .field("Monser", &MonsterBeh::Monser, "where the distance to the target is measured from")
        .field("Speed", &MonsterBeh::Speed, "world units per second it approaches at, as the previous frame left it: setSpeed within sight, 0 beyond")
        .field("Distance", &MonsterBeh::Distance, "distance from Monser to the target at the last frame, world units")
        .field("stoppingDistance", &MonsterBeh::stoppingDistance, "it stops this near the target and slashes within it, world units")
        .field("valueDistance", &MonsterBeh::valueDistance, "sight: it follows the target while nearer than this, world units")
        .field("setSpeed", &MonsterBeh::setSpeed, "speed it follows at within sight, world units per second; GhostMove and GhostStop set it")
        .field("GhostSpeed", &MonsterBeh::GhostSpeed, "the setSpeed GhostMove gives, world units per second")
        .op("Fliping", &MonsterBeh::Fliping)
        .op("GhostMove", &MonsterBeh::GhostMove)
        .op("GhostStop", &MonsterBeh::GhostStop);
    // The animation parameters it sets on its own animator, for saga check.
    c.sets(ParameterType::Trigger, "Slash")
        .sets(ParameterType::Trigger, "Blocked");
}

}  // namespace saga
