#include "enemies/sneak.h"

#include "common/tags.h"
#include "platform/class_builder.h"

namespace saga {

void Sneak::fixed_update() { Distance = distance_2d(thisObject->position(), target->position()); }

// A dead sneak no longer attacks; it lies there until it is removed. Nor does it strike a fallen
// hero.
void Sneak::update() {
    show_health(healthBar, health);
    bool dead = health < 1;
    if (!dead && Distance > 0 && Distance < reach && !hero_fallen()) anim->set_trigger("Attack_1");
    if (dying_step(dead, corpse_seconds)) anim->set_trigger("Dead");
}

// A spear kills it outright: the frame routine then removes it as any dead sneak.
void Sneak::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Arrow)) {
        anim->set_trigger("Dead");
        health = 0;
    }
    if (has_tag(other, tags::Sword)) health -= sword_blow;
}

void Sneak::bind(ClassBuilder<Sneak>& c) {
    c.field("health", &Sneak::health, "health points; a sword blow takes 10, a spear all; below 1 it dies")
        .field("healthBar", &Sneak::healthBar, "the slider that shows its health")
        .field("anim", &Sneak::anim, "its animator")
        .field("target", &Sneak::target, "the hero")
        .field("Distance", &Sneak::Distance, "distance to the hero at the last physics step, world units; it attacks within 30")
        .field("thisObject", &Sneak::thisObject, "the body the distance to the hero is measured from");
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Attack_1", &Sneak::anim)
        .sets(ParameterType::Trigger, "Dead", &Sneak::anim);
}

}  // namespace saga
