/*
 * Pressing the slab enlarges it and gives it a slide speed, releasing it sets the smaller size and
 * zeroes the speed, and the physics step moves it by whatever speed stands.
 */
#include "enemies/newone.h"

#include "platform/class_builder.h"

namespace saga {

void newone::start() { rb = object().get<RigidBody>(); }

void newone::on_pointer_down() {
    object().set_local_scale({28, 28, 0});
    SpeedX = HorizontalSpeed;
}

void newone::on_pointer_up() {
    object().set_local_scale({24, 24, 0});
    SpeedX = 0;
}

// Along its own axes, whatever its scale.
void newone::fixed_update() {
    // No time factor is applied: a SpeedX of 0.1 at 50 steps per second moves it 5 units in a
    // second.
    object().set_position(object().position() + object().rotation().rotate({SpeedX, 0, 0}));
}

void newone::bind(ClassBuilder<newone>& c) {
    c.field("HorizontalSpeed", &newone::HorizontalSpeed, "slide while pressed, world units per physics step along its own right")
        .field("SpeedX", &newone::SpeedX, "current slide, world units per physics step: HorizontalSpeed while pressed, 0 otherwise")
        .field("rb", &newone::rb, "its body, found when it starts");
}

}  // namespace saga
