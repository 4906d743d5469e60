#include "world/throw_stone.h"

#include "platform/class_builder.h"

namespace saga {

void ThrowStone::start() {
    rb->add_impulse({isRhrownRight ? HitForce : -HitForce, 0});
    rb->add_impulse({0, JumpForce});
}

void ThrowStone::bind(ClassBuilder<ThrowStone>& c) {
    c.field("isRhrownRight", &ThrowStone::isRhrownRight)
        .field("HitForce", &ThrowStone::HitForce)
        .field("JumpForce", &ThrowStone::JumpForce)
        .field("rb", &ThrowStone::rb);
}

}  // namespace saga
