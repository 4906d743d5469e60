/*
 * Moves the giant by a fixed step each frame and keeps its health bar and its distance to the hero
 * up to date. The health is only displayed here, not lowered. CamerShake stands apart from the
 * frame's work: it is registered as an operation and shakes the camera when called.
 */
#include "bosses/jotun.h"

#include "enemies/conventions.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/preferences.h"

namespace saga {

void Jotun::update() {
    healthBar->value = health;
    // Measured before the step, so Distance tells where the body stood at the start of this
    // frame's move.
    Distance = distance_2d(thisObject->position(), target->position());
    step_move(object(), Speed, true);
}

// The player's camera-shake setting holds for the giant's steps as for every other shake.
void Jotun::CamerShake() {
    // The setting is read at each call, so a change to it counts from the next tread on.
    if (game().values<Preferences>().camera_shake) CameraAnim->set_trigger("Shake1");
}

void Jotun::bind(ClassBuilder<Jotun>& c) {
    c.field("anim", &Jotun::anim)
        .field("CameraAnim", &Jotun::CameraAnim, "the camera rig's animator, shaken by CamerShake")
        .field("healthBar", &Jotun::healthBar, "the slider that shows its health")
        .field("health", &Jotun::health, "health points, shown on healthBar")
        .field("defaultSpeed", &Jotun::defaultSpeed)
        .field("Speed", &Jotun::Speed, "world units moved per frame; the sign gives the direction (positive: right)")
        .field("thisObject", &Jotun::thisObject, "the body the distance to the hero is measured from")
        .field("target", &Jotun::target, "the hero")
        .field("Distance", &Jotun::Distance, "distance to the hero at the last frame, world units")
        .field("attack", &Jotun::attack)
        .field("rb", &Jotun::rb)
        .op("CamerShake", &Jotun::CamerShake);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Shake1", &Jotun::CameraAnim);
}

}  // namespace saga
