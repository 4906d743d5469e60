/*
 * Shows which equipment the hero owns and a portrait of what is worn. Ownership comes from the
 * save store into integer copies, and each item's button follows its copy. The portrait instead
 * follows the worn flags in the hub, which are turned into one look number from 1 to 12. The
 * copies must be loaded before start shows the buttons, and the hub must be found before the
 * portrait is chosen.
 */
#include "economy/inventory.h"

#include <array>

#include "common/save_keys.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Inventory::awake() {
    // The store is read only here, so a later write to it does not change these copies; the forge
    // therefore sets the copy itself before it calls the matching show method.
    SaveStore& store = game().store();
    tookhelm1 = store.get_int(save_keys::Helm1);
    tookhelm2 = store.get_int(save_keys::Helm2);
    tookhelm3 = store.get_int(save_keys::Helm3);
    getArmor1 = store.get_int(save_keys::Armor1);
    getArmor2 = store.get_int(save_keys::Armor2);
}

void Inventory::start() {
    showHelm1();
    showHelm2();
    showHelm3();
    showArmor1();
    showArmor2();
    Ivor = find_hero(game());
    // Must come before the portrait call below, which reads the worn flags through gm.
    gm = find_hub(game());
    InventoryCharacterImage();
}

// Only a copy of exactly 1 shows the button; any other value hides it. The four methods after this
// one keep the same rule.
void Inventory::showHelm1() { helm1->set_active(tookhelm1 == 1); }
void Inventory::showHelm2() { helm2->set_active(tookhelm2 == 1); }
void Inventory::showHelm3() { helm3->set_active(tookhelm3 == 1); }
void Inventory::showArmor1() { Armor1->set_active(getArmor1 == 1); }
void Inventory::showArmor2() { Armor2->set_active(getArmor2 == 1); }

void Inventory::show_look(int number) {
    // The order is part of the numbering: look n is entry n - 1, so moving an entry would show the
    // wrong portrait.
    const std::array<ObjectRef*, 12> looks = {&state1, &state2, &state3, &state4,  &state5,  &state6,
                                              &state7, &state8, &state9, &state10, &state11, &state12};
    // Every look is set on each call, so whichever one was showing before is hidden without having
    // to be remembered.
    for (int i = 0; i < 12; ++i) (*looks[i])->set_active(i + 1 == number);
}

void Inventory::InventoryCharacterImage() {
    // If both armour flags were set, the first would win; helmets are ranked the same way below.
    int armour = gm->takeArmor1 ? 1 : gm->takeArmor2 ? 2 : 0;
    int helmet = gm->takeHelm1 ? 1 : gm->takeHelm2 ? 2 : gm->takeHelm3 ? 3 : 0;
    // Each helmet takes a block of three looks, one per armour choice. Nothing worn gives 1; first
    // armour with second helmet gives 1 + 1 + 6 = 8; second armour with third helmet gives 1 + 2 +
    // 9 = 12.
    show_look(1 + armour + 3 * helmet);
}

void Inventory::dressArmor1() {
    if (!Ivor->takeArmor1) show_look(2);
}

void Inventory::bind(ClassBuilder<Inventory>& c) {
    c.field("Ivor", &Inventory::Ivor, "the hero, found when it starts")
        .field("isFull", &Inventory::isFull, "which slots hold an item, by slot")
        .field("slots", &Inventory::slots, "the slots picked-up items go into, in order")
        .field("gm", &Inventory::gm, "the game hub, found when it starts; the hero picture follows what it wears")
        .field("state1", &Inventory::state1, "the hero picture in no armour and no helmet")
        .field("state2", &Inventory::state2, "the hero picture in first armour and no helmet")
        .field("state3", &Inventory::state3, "the hero picture in second armour and no helmet")
        .field("state4", &Inventory::state4, "the hero picture in no armour and first helmet")
        .field("state5", &Inventory::state5, "the hero picture in first armour and first helmet")
        .field("state6", &Inventory::state6, "the hero picture in second armour and first helmet")
        .field("state7", &Inventory::state7, "the hero picture in no armour and second helmet")
        .field("state8", &Inventory::state8, "the hero picture in first armour and second helmet")
        .field("state9", &Inventory::state9, "the hero picture in second armour and second helmet")
        .field("state10", &Inventory::state10, "the hero picture in no armour and third helmet")
        .field("state11", &Inventory::state11, "the hero picture in first armour and third helmet")
        .field("state12", &Inventory::state12, "the hero picture in second armour and third helmet")
        .field("helm1", &Inventory::helm1, "the first helmet's button, shown while it is owned")
        .field("helm2", &Inventory::helm2, "the second helmet's button, shown while it is owned")
        .field("helm3", &Inventory::helm3, "the third helmet's button, shown while it is owned")
        .field("Armor1", &Inventory::Armor1, "the first armour's button, shown while it is owned")
        .field("Armor2", &Inventory::Armor2, "the second armour's button, shown while it is owned")
        .field("tookhelm1", &Inventory::tookhelm1, "the first helmet is owned (1), read from the save store when it wakes")
        .field("tookhelm2", &Inventory::tookhelm2, "the second helmet is owned (1), read from the save store when it wakes")
        .field("tookhelm3", &Inventory::tookhelm3, "the third helmet is owned (1), read from the save store when it wakes")
        .field("getArmor1", &Inventory::getArmor1, "the first armour is owned (1), read from the save store when it wakes")
        .field("getArmor2", &Inventory::getArmor2, "the second armour is owned (1), read from the save store when it wakes")
        .op("showHelm1", &Inventory::showHelm1)
        .op("showHelm2", &Inventory::showHelm2)
        .op("showHelm3", &Inventory::showHelm3)
        .op("showArmor1", &Inventory::showArmor1)
        .op("showArmor2", &Inventory::showArmor2)
        .op("InventoryCharacterImage", &Inventory::InventoryCharacterImage)
        .op("dressArmor1", &Inventory::dressArmor1);
}

}  // namespace saga
