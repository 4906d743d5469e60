#include "economy/inventory.h"

#include <array>

#include "common/save_keys.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Inventory::awake() {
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
    gm = find_hub(game());
    InventoryCharacterImage();
}

void Inventory::showHelm1() { helm1->set_active(tookhelm1 == 1); }
void Inventory::showHelm2() { helm2->set_active(tookhelm2 == 1); }
void Inventory::showHelm3() { helm3->set_active(tookhelm3 == 1); }
void Inventory::showArmor1() { Armor1->set_active(getArmor1 == 1); }
void Inventory::showArmor2() { Armor2->set_active(getArmor2 == 1); }

void Inventory::show_look(int number) {
    const std::array<ObjectRef*, 12> looks = {&state1, &state2, &state3, &state4,  &state5,  &state6,
                                              &state7, &state8, &state9, &state10, &state11, &state12};
    for (int i = 0; i < 12; ++i) (*looks[i])->set_active(i + 1 == number);
}

void Inventory::InventoryCharacterImage() {
    int armour = gm->takeArmor1 ? 1 : gm->takeArmor2 ? 2 : 0;
    int helmet = gm->takeHelm1 ? 1 : gm->takeHelm2 ? 2 : gm->takeHelm3 ? 3 : 0;
    show_look(1 + armour + 3 * helmet);
}

void Inventory::dressArmor1() {
    if (!Ivor->takeArmor1) show_look(2);
}

void Inventory::bind(ClassBuilder<Inventory>& c) {
    c.field("Ivor", &Inventory::Ivor)
        .field("isFull", &Inventory::isFull)
        .field("slots", &Inventory::slots)
        .field("gm", &Inventory::gm)
        .field("state1", &Inventory::state1)
        .field("state2", &Inventory::state2)
        .field("state3", &Inventory::state3)
        .field("state4", &Inventory::state4)
        .field("state5", &Inventory::state5)
        .field("state6", &Inventory::state6)
        .field("state7", &Inventory::state7)
        .field("state8", &Inventory::state8)
        .field("state9", &Inventory::state9)
        .field("state10", &Inventory::state10)
        .field("state11", &Inventory::state11)
        .field("state12", &Inventory::state12)
        .field("helm1", &Inventory::helm1)
        .field("helm2", &Inventory::helm2)
        .field("helm3", &Inventory::helm3)
        .field("Armor1", &Inventory::Armor1)
        .field("Armor2", &Inventory::Armor2)
        .field("tookhelm1", &Inventory::tookhelm1)
        .field("tookhelm2", &Inventory::tookhelm2)
        .field("tookhelm3", &Inventory::tookhelm3)
        .field("getArmor1", &Inventory::getArmor1)
        .field("getArmor2", &Inventory::getArmor2)
        .op("showHelm1", &Inventory::showHelm1)
        .op("showHelm2", &Inventory::showHelm2)
        .op("showHelm3", &Inventory::showHelm3)
        .op("showArmor1", &Inventory::showArmor1)
        .op("showArmor2", &Inventory::showArmor2)
        .op("InventoryCharacterImage", &Inventory::InventoryCharacterImage)
        .op("dressArmor1", &Inventory::dressArmor1);
}

}  // namespace saga
