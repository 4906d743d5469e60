/*
 * Schedules the object's destruction from awake, which runs once, so the delay counts from the
 * first activation.
 */
#include "platform/lifetime.h"

#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Lifetime::awake() { game().destroy(&object(), seconds); }

void Lifetime::bind(ClassBuilder<Lifetime>& c) {
    c.field("seconds", &Lifetime::seconds, "game time from its first activation to removal");
}

}  // namespace saga
