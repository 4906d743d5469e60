/*
 * Measures the distance to a target every frame and turns the object when the target is both near
 * and on its local right.
 */
#include "enemies/flip_m.h"

#include "enemies/conventions.h"
#include "platform/class_builder.h"

namespace saga {

void FlipM::update() {
    // The distance runs from thisObject, while the turn is judged from this behaviour's own
    // object; the two may differ. At exactly 5 units it does not turn yet.
    Distance = (target->position() - thisObject->position()).length();
    if (Distance < turn_range) Fliping();
}

void FlipM::Fliping() {
    // A target on the local left needs no turn, as the object faces that way already.
    if (on_local_right(object(), target->position())) FlipRight();
}

void FlipM::bind(ClassBuilder<FlipM>& c) {
    c.field("speed", &FlipM::speed)
        .field("setSpeed", &FlipM::setSpeed)
        .field("stoppingDistance", &FlipM::stoppingDistance)
        .field("thisObject", &FlipM::thisObject, "where the distance to the target is measured from")
        .field("target", &FlipM::target, "what it turns toward once nearer than 5 world units")
        .field("Distance", &FlipM::Distance, "distance to the target at the last frame, world units")
        .field("valueDistance", &FlipM::valueDistance)
        .field("TargetTeg", &FlipM::TargetTeg, "the tag of what it turns toward")
        .field("RA", &FlipM::RA)
        .field("Stop", &FlipM::Stop)
        .op("Fliping", &FlipM::Fliping);
    // The tag of what it turns toward, for saga check.
    c.tag_field(&FlipM::TargetTeg);
}

}  // namespace saga
