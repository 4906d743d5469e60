#pragma once

#include <vector>

#include "common/hub.h"
#include "hero/ivor.h"
#include "platform/object.h"

namespace saga {

// The inventory panel on the hero: the buttons of the items owned, the slots that generic
// pickups fill, and a portrait of the hero in what is worn (one look per combination).
class Inventory : public Behaviour {
    SAGA_CLASS(Inventory, Behaviour)
public:
    static void bind(ClassBuilder<Inventory>& c);
    Ref<ivor> Ivor;
    std::vector<bool> isFull;  // one per slot
    std::vector<ObjectRef> slots;
    Ref<Hub> gm;
    ObjectRef state1;  // body armour none, first, second, for no helmet; then for each helmet
    ObjectRef state2;
    ObjectRef state3;
    ObjectRef state4;
    ObjectRef state5;
    ObjectRef state6;
    ObjectRef state7;
    ObjectRef state8;
    ObjectRef state9;
    ObjectRef state10;
    ObjectRef state11;
    ObjectRef state12;
    ObjectRef helm1;
    ObjectRef helm2;
    ObjectRef helm3;
    ObjectRef Armor1;
    ObjectRef Armor2;
    int tookhelm1 = 0;  // the saved ownership values
    int tookhelm2 = 0;
    int tookhelm3 = 0;
    int getArmor1 = 0;
    int getArmor2 = 0;

    void awake() override;
    void start() override;
    void showHelm1();
    void showHelm2();
    void showHelm3();
    void showArmor1();
    void showArmor2();
    void InventoryCharacterImage();
    void dressArmor1();

private:
    void show_look(int number);  // 1 to 12; hides the other eleven
};

}  // namespace saga
