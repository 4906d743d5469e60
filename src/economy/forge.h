#pragma once
#include "platform/enum_names.h"
#include "platform/object.h"


namespace saga {

// The forge's shop: two body armours and two helmets for gold. A cover over each buy button
// shows while the item cannot be bought; a purchase hands the item over by saving it as owned
// and showing its button in the satchel at once, and it is never sold again.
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

// The four wares of the forge, as the save store names what is owned.
enum class ForgeWare { Armor1, Armor2, Helm1, Helm2 };
template <>
struct EnumNames<ForgeWare> {
    static constexpr EnumName<ForgeWare> table[] = {
        {ForgeWare::Armor1, "Armor1"}, {ForgeWare::Armor2, "Armor2"}, {ForgeWare::Helm1, "Helm1"}, {ForgeWare::Helm2, "Helm2"}};
};

// The line under a ware's name on its buy button, on a text: "Worn" while the hero wears it,
// "Owned" once bought or found, else its price, and while the purse is short what it holds.
class WareNote : public Behaviour {
    SAGA_CLASS(WareNote, Behaviour)
public:
    static void bind(ClassBuilder<WareNote>& c);
    ForgeWare ware = ForgeWare::Armor1;

    void update() override;
};

}  // namespace saga
