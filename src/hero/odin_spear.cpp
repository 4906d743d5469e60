/*
 * Pushes a spear off with one impulse, turns a spear into a platform on contact with a tagged
 * wall, and shows a button cover while power is low. The body is fetched in awake because start
 * already pushes it. The platform's countdown runs in update and is tested on contact.
 */
#include "hero/odin_spear.h"

#include "common/skills.h"
#include "common/tags.h"
#include "hero/gauges.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void SpearOfOdin::awake() { rb = object().get<RigidBody>(); }

void SpearOfOdin::start() { rb->add_impulse({speed, 0}); }

// Later contacts ask again; the earliest destruction request stands.
void SpearOfOdin::on_trigger_enter(Collider&) { game().destroy(&object(), 0.5f); }

void SpearPlatform::start() {
    gm = find_hub(game());
    timer = 0;
}

void SpearPlatform::update() {
    if (timer > 0) timer -= game().delta_time();
}

void SpearPlatform::on_trigger_enter(Collider& other) {
    if (!has_tag(other, tags::SpearWall)) return;
    // Either source is enough: the contact is ignored only when the stored flag is off and the
    // hub's value is not 1.
    if (!game().values<SkillFlags>().skill_5 && gm->skill_Id_5 != 1) return;
    if (timer > 0) return;
    // The timer is zero or slightly below here, so the overshoot carries over: -0.01 plus a time
    // of 2 gives 1.99.
    timer += time;
    game().spawn(spearPlatform, object().position());
    game().destroy(&object());
}

void SpearOff::update() { SpearUIBtn->set_active(game().values<PowerBar>().Power <= 24); }

void SpearOfOdin::bind(ClassBuilder<SpearOfOdin>& c) {
    c.field("speed", &SpearOfOdin::speed, "impulse along the world's x axis when it starts, newton-seconds").field("rb", &SpearOfOdin::rb, "its body, found when it awakes");
}

void SpearPlatform::bind(ClassBuilder<SpearPlatform>& c) {
    c.field("spearPlatform", &SpearPlatform::spearPlatform, "the platform left at the spear wall")
        .field("timer", &SpearPlatform::timer, "seconds before another platform may be left")
        .field("time", &SpearPlatform::time, "seconds each platform adds to the timer")
        .field("gm", &SpearPlatform::gm, "the hub, found when it starts");
}

void SpearOff::bind(ClassBuilder<SpearOff>& c) {
    c.field("SpearUIBtn", &SpearOff::SpearUIBtn, "the cover on the spear button, shown while power is 24 or less");
}

}  // namespace saga
