/*
 * Writes the pickup's value to the save store under the key its subclass passed in; repeated
 * touches just write the same value again.
 */
#include "economy/ownership_pickups.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void OwnershipPickup::on_trigger_enter(Collider& other) {
    if (is_hero(other)) game().store().set_int(key_, value);
}

void OwnershipPickup::bind(ClassBuilder<OwnershipPickup>& c) { c.field("value", &OwnershipPickup::value, "saved under the item's key when the hero touches it (1: owned)"); }

}  // namespace saga
