/*
 * Spawns a bolt at the muzzle when the ballista is pressed, and lets the bolt run its own flight.
 * The bolt pushes itself off once at start and then relies on timed removals, one for its lifetime
 * and a shorter one for reaching a target.
 */
#include "world/ballista.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

namespace {
constexpr float bolt_lifetime = 2;  // seconds a bolt that reaches nothing flies
}  // namespace

void FireBalista::on_pointer_down() { Fire(); }

void FireBalista::Fire() { game().spawn(Arrow, SpearPosition->position(), SpearPosition->rotation()); }

void BalistaArrow::start() {
    rb = object().get<RigidBody>();
    // The push follows the world's x axis however the muzzle is turned; a negative force sends the
    // bolt left. A force of 10 on a body of mass 2 adds a speed of 5.
    rb->add_impulse({force, 0});
}

// Asked every frame; the first request stands, so the bolt goes that long after it appeared.
void BalistaArrow::update() { game().destroy(&object(), bolt_lifetime); }

void BalistaArrow::on_trigger_enter(Collider& other) {
    // A hit 0.5 s into the flight with the default 0.1 asks for removal at about 0.6 s, ahead of
    // the 2 s limit.
    if (has_tag(other, tags::MonsterTarget)) game().destroy(&object(), TimeToDestroy);
}

void FireBalista::bind(ClassBuilder<FireBalista>& c) {
    c.field("Arrow", &FireBalista::Arrow, "the bolt it shoots")
        .field("ArrowPosition", &FireBalista::ArrowPosition)
        .field("SpearPosition", &FireBalista::SpearPosition, "the muzzle: where the bolt appears, and how it is turned")
        .op("Fire", &FireBalista::Fire);
}

void BalistaArrow::bind(ClassBuilder<BalistaArrow>& c) {
    c.field("force", &BalistaArrow::force, "impulse along the world's x axis when it starts, newton-seconds").field("rb", &BalistaArrow::rb, "its body, found when it starts").field("TimeToDestroy", &BalistaArrow::TimeToDestroy, "seconds from reaching a target to removal");
}

}  // namespace saga
