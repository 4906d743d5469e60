#include "economy/chests.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void RememberedChest::on_trigger_enter(Collider& other) {
    if (is_hero(other)) remembered() = true;
}

void RememberedChest::update() {
    // A treasure the hero has already carried off is gone from the scene: nothing left to hide.
    if (remembered() && Gold) Gold->set_active(false);
}

void ResetChests::ResetGoldInChests() {
    game().values<Chest>() = {};
    game().values<Chest1>() = {};
    game().values<Chest2>() = {};
    game().values<Chest3>() = {};
    game().values<Chest4>() = {};
}

void RememberedChest::bind(ClassBuilder<RememberedChest>& c) { c.field("Gold", &RememberedChest::Gold, "the treasure, hidden once the hero has touched the chest"); }

// Each chest class's flag is its own, class-wide.
template <class Remembered>
void bind_flag(ClassBuilder<Remembered>& c) {
    c.value("IsChestEmpty", &Remembered::Values::IsChestEmpty, "the hero has touched this chest; cleared by ResetGoldInChests");
}

void Chest::bind(ClassBuilder<Chest>& c) { bind_flag(c); }
void Chest1::bind(ClassBuilder<Chest1>& c) { bind_flag(c); }
void Chest2::bind(ClassBuilder<Chest2>& c) { bind_flag(c); }
void Chest3::bind(ClassBuilder<Chest3>& c) { bind_flag(c); }
void Chest4::bind(ClassBuilder<Chest4>& c) { bind_flag(c); }

void ResetChests::bind(ClassBuilder<ResetChests>& c) {
    c.op("ResetGoldInChests", &ResetChests::ResetGoldInChests);
}

}  // namespace saga
