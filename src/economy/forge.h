#pragma once
#include "platform/object.h"


namespace saga {

// The forge's shop: two body armours and two helmets for gold. A cover over each buy button
// shows while the item cannot be bought; a purchase hands the item over by saving it as owned,
// so it is in the inventory from the next scene on and is never sold again.
class Forge : public Behaviour {
    SAGA_CLASS(Forge, Behaviour)
public:
    static void bind(ClassBuilder<Forge>& c);
    ObjectRef blocker_Armor_1;
    ObjectRef blocker_Armor_2;
    ObjectRef blocker_Helm_1;
    ObjectRef blocker_Helm_2;
    bool isOpened = false;
    bool Got_Armor_1 = false;  // bought here since the scene was loaded
    bool Got_Armor_2 = false;
    bool Got_Helm_1 = false;
    bool Got_Helm_2 = false;

    void update() override;
    void Armor_1();
    void Armor_2();
    void Helm_1();
    void Helm_2();
    void Panel_Opened();
    void Panel_Closed();
};

}  // namespace saga
