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
    rb->add_impulse({force, 0});
}

// Asked every frame; the first request stands, so the bolt goes that long after it appeared.
void BalistaArrow::update() { game().destroy(&object(), bolt_lifetime); }

void BalistaArrow::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::MonsterTarget)) game().destroy(&object(), TimeToDestroy);
}

void FireBalista::bind(ClassBuilder<FireBalista>& c) {
    c.field("Arrow", &FireBalista::Arrow)
        .field("ArrowPosition", &FireBalista::ArrowPosition)
        .field("SpearPosition", &FireBalista::SpearPosition)
        .op("Fire", &FireBalista::Fire);
}

void BalistaArrow::bind(ClassBuilder<BalistaArrow>& c) {
    c.field("force", &BalistaArrow::force).field("rb", &BalistaArrow::rb).field("TimeToDestroy", &BalistaArrow::TimeToDestroy);
}

}  // namespace saga
