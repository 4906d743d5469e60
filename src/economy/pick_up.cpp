#include "economy/pick_up.h"

#include <algorithm>

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void PickUp::start() { inventory = game().find_tagged<Inventory>(tags::Player); }

void PickUp::on_trigger_enter(Collider& other) {
    if (!is_hero(other)) return;
    // Once it is going the engine gives it no more contacts, so it fills one slot only.
    std::size_t count = std::min(inventory->isFull.size(), inventory->slots.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (inventory->isFull[i]) continue;
        Object& slot = *inventory->slots[i];
        inventory->isFull[i] = true;
        game().spawn_child(itemButton, &slot);
        game().destroy(&object());
        return;
    }
}

void PickUp::bind(ClassBuilder<PickUp>& c) {
    c.field("inventory", &PickUp::inventory, "the inventory, found when it starts")
        .field("itemButton", &PickUp::itemButton, "the item's button, put in the first free slot when the hero touches it");
}

}  // namespace saga
