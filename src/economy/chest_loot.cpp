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
    bool was_open = isOpened;
    if (isOpened) show_open();
    if (!has_tag(other, tags::Sword)) return;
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
    c.field("chestOpened", &Chest_loot::chestOpened)
        .field("chestClosed", &Chest_loot::chestClosed)
        .field("loot", &Chest_loot::loot)
        .field("health", &Chest_loot::health)
        .field("hit", &Chest_loot::hit)
        .field("opened", &Chest_loot::opened)
        .field("isOpened", &Chest_loot::isOpened);
}

}  // namespace saga
