/*
 * Moves the bats sideways each frame and reveals the object they hide when the hero touches them.
 */
#include "enemies/bats.h"

#include "common/tags.h"
#include "enemies/conventions.h"
#include "platform/class_builder.h"

namespace saga {

// The step is not scaled by frame time, so more frames per second mean faster bats.
void Bats::update() { step_move(object(), speed, true); }

void Bats::on_trigger_enter(Collider& other) {
    if (is_hero(other)) hideBats->set_active(true);
}

void Bats::bind(ClassBuilder<Bats>& c) {
    c.field("speed", &Bats::speed, "world units moved per frame, to the right (negative: to the left)")
        .field("rb", &Bats::rb)
        .field("hideBats", &Bats::hideBats, "shown when the hero touches them");
}

}  // namespace saga
