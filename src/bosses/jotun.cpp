#include "bosses/jotun.h"

#include "enemies/conventions.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/preferences.h"

namespace saga {

void Jotun::update() {
    healthBar->value = health;
    Distance = distance_2d(thisObject->position(), target->position());
    step_move(object(), Speed, true);
}

// The player's camera-shake setting holds for the giant's steps as for every other shake.
void Jotun::CamerShake() {
    if (game().values<Preferences>().camera_shake) CameraAnim->set_trigger("Shake1");
}

void Jotun::bind(ClassBuilder<Jotun>& c) {
    c.field("anim", &Jotun::anim)
        .field("CameraAnim", &Jotun::CameraAnim)
        .field("healthBar", &Jotun::healthBar)
        .field("health", &Jotun::health)
        .field("defaultSpeed", &Jotun::defaultSpeed)
        .field("Speed", &Jotun::Speed)
        .field("thisObject", &Jotun::thisObject)
        .field("target", &Jotun::target)
        .field("Distance", &Jotun::Distance)
        .field("attack", &Jotun::attack)
        .field("rb", &Jotun::rb)
        .op("CamerShake", &Jotun::CamerShake);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Shake1", &Jotun::CameraAnim);
}

}  // namespace saga
