/*
 * Gives units their default answer to a hit, removal after a tenth of a second; ReceiveDamage goes
 * through the virtual Die, so overriding Die alone changes it.
 */
#include "hero/unit.h"

#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Unit::ReceiveDamage() { Die(); }

void Unit::Die() { game().destroy(&object(), 0.1f); }

void Unit::FlipLeft() { object().rotate({0, 0, 0}); }

void Unit::FlipRight() { object().rotate({0, 180, 0}); }

void Unit::bind(ClassBuilder<Unit>& c) {
    c.op("ReceiveDamage", &Unit::ReceiveDamage)
        .op("Die", &Unit::Die)
        .op("FlipLeft", &Unit::FlipLeft)
        .op("FlipRight", &Unit::FlipRight);
}

}  // namespace saga
