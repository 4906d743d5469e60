/*
 * Counts a chest's health down under sword contacts, then swaps its closed model for the open one
 * and spawns the loot; isOpened keeps the spill from happening twice.
 */
#include "economy/chest_loot.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/log.h"

namespace saga {

void Chest_loot::start() {
    health = 30;
    isOpened = false;
}

void Chest_loot::show_open() {
    chestOpened->set_active(true);
    chestClosed->set_active(false);
}

void Chest_loot::on_trigger_enter(Collider& other) {
    // Taken before the strike is handled, so the strike that opens the chest does not also log
    // that it was already open.
    bool was_open = isOpened;
    if (isOpened) show_open();
    if (!has_tag(other, tags::Sword)) return;
    // From 30 the strikes leave 18, 6 and -6, so the third opens it; after that no health is taken
    // and no hit sound plays.
    if (health >= 1) {
        health -= 12;
        hit->play();
    }
    if (health < 0 && !isOpened) {
        show_open();
        opened->play();
        isOpened = true;
        game().spawn(loot, object().position());
    }
    if (was_open) game().log().write("Chest already opened");
}

void Chest_loot::bind(ClassBuilder<Chest_loot>& c) {
    c.field("chestOpened", &Chest_loot::chestOpened, "the open chest, shown once it breaks open")
        .field("chestClosed", &Chest_loot::chestClosed, "the closed chest, hidden once it breaks open")
        .field("loot", &Chest_loot::loot, "spilled once where it stands, when it breaks open")
        .field("health", &Chest_loot::health, "30 when it starts; each sword strike takes 12, and below 0 it opens")
        .field("hit", &Chest_loot::hit, "played at each sword strike")
        .field("opened", &Chest_loot::opened, "played when it breaks open")
        .field("isOpened", &Chest_loot::isOpened, "it has broken open");
}

}  // namespace saga
