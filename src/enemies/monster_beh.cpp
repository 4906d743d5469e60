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
    if (Distance < valueDistance && Distance != stoppingDistance) {
        Speed = setSpeed;
        Fliping();
    }
    if (Distance <= stoppingDistance) Anim->set_trigger("Slash");
}

void MonsterBeh::Fliping() {
    if (on_local_right(object(), Target->position())) FlipRight();
}

void MonsterBeh::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Shield)) Anim->set_trigger("Blocked");
}

void MonsterBeh::bind(ClassBuilder<MonsterBeh>& c) {
    c.field("Anim", &MonsterBeh::Anim)
        .field("Target", &MonsterBeh::Target)
        .field("Monser", &MonsterBeh::Monser)
        .field("Speed", &MonsterBeh::Speed)
        .field("Distance", &MonsterBeh::Distance)
        .field("stoppingDistance", &MonsterBeh::stoppingDistance)
        .field("valueDistance", &MonsterBeh::valueDistance)
        .field("setSpeed", &MonsterBeh::setSpeed)
        .field("GhostSpeed", &MonsterBeh::GhostSpeed)
        .op("Fliping", &MonsterBeh::Fliping)
        .op("GhostMove", &MonsterBeh::GhostMove)
        .op("GhostStop", &MonsterBeh::GhostStop);
    // The animation parameters it sets on its own animator, for saga check.
    c.sets(ParameterType::Trigger, "Slash")
        .sets(ParameterType::Trigger, "Blocked");
}

}  // namespace saga
