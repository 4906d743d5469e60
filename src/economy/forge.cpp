#include "economy/forge.h"

#include "common/hub.h"
#include "common/save_keys.h"
#include "common/tags.h"
#include "economy/inventory.h"
#include "economy/purse.h"
#include "platform/class_builder.h"
#include "platform/text.h"
#include "platform/game.h"

namespace saga {

namespace {

// One item on sale: its price, its cover, its bought flag, the key that saves it as owned, the
// satchel's copy of that and the satchel's showing of its button, and the hub's worn flag.
struct Ware {
    int price;
    ObjectRef Forge::*blocker;
    bool Forge::*got;
    const char* owned_key;
    int Inventory::*in_satchel;
    void (Inventory::*show)();
    bool Hub::*worn;
};

constexpr int cheap = 5000;
constexpr int dear = 10000;
const Ware armor_1{cheap, &Forge::blocker_Armor_1, &Forge::Got_Armor_1, save_keys::Armor1,
                   &Inventory::getArmor1, &Inventory::showArmor1, &Hub::takeArmor1};
const Ware helm_1{cheap, &Forge::blocker_Helm_1, &Forge::Got_Helm_1, save_keys::Helm1,
                  &Inventory::tookhelm1, &Inventory::showHelm1, &Hub::takeHelm1};
const Ware armor_2{dear, &Forge::blocker_Armor_2, &Forge::Got_Armor_2, save_keys::Armor2,
                   &Inventory::getArmor2, &Inventory::showArmor2, &Hub::takeArmor2};
const Ware helm_2{dear, &Forge::blocker_Helm_2, &Forge::Got_Helm_2, save_keys::Helm2,
                  &Inventory::tookhelm2, &Inventory::showHelm2, &Hub::takeHelm2};

const Ware& ware_of(ForgeWare w) {
    switch (w) {
        case ForgeWare::Armor1: return armor_1;
        case ForgeWare::Armor2: return armor_2;
        case ForgeWare::Helm1: return helm_1;
        case ForgeWare::Helm2: return helm_2;
    }
    return armor_1;
}

// Bought here, or owned from an earlier run: either way it is not for sale.
bool owned(Forge& forge, const Ware& ware) {
    return forge.*ware.got || forge.game().store().get_int(ware.owned_key) == 1;
}

void cover(Forge& forge) {
    const int purse = forge.game().values<CoinCounter>().Amount;
    if (purse >= cheap) {
        forge.blocker_Armor_1->set_active(false);
        forge.blocker_Helm_1->set_active(false);
        if (purse >= dear) {
            forge.blocker_Armor_2->set_active(false);
            forge.blocker_Helm_2->set_active(false);
        }
    }
    if (purse < cheap) {
        forge.blocker_Armor_1->set_active(true);
        forge.blocker_Helm_1->set_active(true);
    }
    if (purse < dear) {
        forge.blocker_Armor_2->set_active(true);
        forge.blocker_Helm_2->set_active(true);
    }
    for (const Ware* ware : {&armor_1, &armor_2, &helm_1, &helm_2})
        if (owned(forge, *ware)) (forge.*ware->blocker)->set_active(true);
}

void buy(Forge& forge, const Ware& ware) {
    // The cover stops a purchase the purse cannot pay or of what is owned; this holds too when a
    // cover fails.
    if (owned(forge, ware) || !spend_saved_gold(forge.game(), ware.price)) return;
    (forge.*ware.blocker)->set_active(true);
    forge.*ware.got = true;
    forge.game().store().set_int(ware.owned_key, 1);
    // Into the satchel now, not from the next scene on.
    if (Ref<Inventory> satchel = forge.game().find_tagged<Inventory>(tags::Player)) {
        (*satchel).*ware.in_satchel = 1;
        ((*satchel).*ware.show)();
    }
    // Every button the smaller purse no longer pays is covered at once, not at the next frame: a
    // second press in this frame meets its cover, and the rest of that button's wiring (the ware
    // shown on the rack, whose touch saves it as owned) does not run.
    cover(forge);
}

}  // namespace

void Forge::update() {
    if (isOpened) cover(*this);
}

void Forge::Armor_1() { buy(*this, armor_1); }
void Forge::Armor_2() { buy(*this, armor_2); }
void Forge::Helm_1() { buy(*this, helm_1); }
void Forge::Helm_2() { buy(*this, helm_2); }
void Forge::Panel_Opened() { isOpened = true; }
void Forge::Panel_Closed() { isOpened = false; }

void WareNote::update() {
    Text* note = object().get<Text>();
    if (!note) return;
    const Ware& w = ware_of(ware);
    Ref<Hub> gm = find_hub(game());
    const int purse = game().values<CoinCounter>().Amount;
    if (gm && (*gm).*w.worn) note->text = "Worn";
    else if (game().store().get_int(w.owned_key) == 1) note->text = "Owned";
    else if (purse < w.price) note->text = std::to_string(w.price) + " gold (you have " + std::to_string(purse) + ")";
    else note->text = std::to_string(w.price) + " gold";
}

void WareNote::bind(ClassBuilder<WareNote>& c) { c.field("ware", &WareNote::ware, "the forge's item whose price, or \"Owned\" or \"Worn\", it shows"); }

void Forge::bind(ClassBuilder<Forge>& c) {
    c.field("blocker_Armor_1", &Forge::blocker_Armor_1, "covers the first armour's buy button while the purse is under 5000 gold or it is owned")
        .field("blocker_Armor_2", &Forge::blocker_Armor_2, "covers the second armour's buy button while the purse is under 10000 gold or it is owned")
        .field("blocker_Helm_1", &Forge::blocker_Helm_1, "covers the first helmet's buy button while the purse is under 5000 gold or it is owned")
        .field("blocker_Helm_2", &Forge::blocker_Helm_2, "covers the second helmet's buy button while the purse is under 10000 gold or it is owned")
        .field("isOpened", &Forge::isOpened, "the forge panel is open: the covers follow the purse each frame")
        .field("Got_Armor_1", &Forge::Got_Armor_1, "the first armour was bought here")
        .field("Got_Armor_2", &Forge::Got_Armor_2, "the second armour was bought here")
        .field("Got_Helm_1", &Forge::Got_Helm_1, "the first helmet was bought here")
        .field("Got_Helm_2", &Forge::Got_Helm_2, "the second helmet was bought here")
        .op("Armor_1", &Forge::Armor_1)
        .op("Armor_2", &Forge::Armor_2)
        .op("Helm_1", &Forge::Helm_1)
        .op("Helm_2", &Forge::Helm_2)
        .op("Panel_Opened", &Forge::Panel_Opened)
        .op("Panel_Closed", &Forge::Panel_Closed);
}

}  // namespace saga
