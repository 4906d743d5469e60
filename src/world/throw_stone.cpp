/*
 * Gives a body its whole throw in start, as one sideways and one upward impulse; nothing here
 * steers it afterwards, so the direction and both forces must be set before start runs.
 */
#include "world/throw_stone.h"

#include "platform/class_builder.h"

namespace saga {

void ThrowStone::start() {
    rb->add_impulse({isRhrownRight ? HitForce : -HitForce, 0});
    rb->add_impulse({0, JumpForce});
}

void ThrowStone::bind(ClassBuilder<ThrowStone>& c) {
    c.field("isRhrownRight", &ThrowStone::isRhrownRight, "thrown towards +x (off: towards -x)")
        .field("HitForce", &ThrowStone::HitForce, "sideways impulse of the throw, newton-seconds")
        .field("JumpForce", &ThrowStone::JumpForce, "upward impulse of the throw, newton-seconds")
        .field("rb", &ThrowStone::rb, "its body");
}

}  // namespace saga
