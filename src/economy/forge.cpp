#include "economy/forge.h"

#include "common/save_keys.h"
#include "economy/purse.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

namespace {

// One item on sale: its price, its cover, its bought flag and the key that saves it as owned.
struct Ware {
    int price;
    ObjectRef Forge::*blocker;
    bool Forge::*got;
    const char* owned_key;
};

constexpr int cheap = 5000;
constexpr int dear = 10000;
const Ware armor_1{cheap, &Forge::blocker_Armor_1, &Forge::Got_Armor_1, save_keys::Armor1};
const Ware helm_1{cheap, &Forge::blocker_Helm_1, &Forge::Got_Helm_1, save_keys::Helm1};
const Ware armor_2{dear, &Forge::blocker_Armor_2, &Forge::Got_Armor_2, save_keys::Armor2};
const Ware helm_2{dear, &Forge::blocker_Helm_2, &Forge::Got_Helm_2, save_keys::Helm2};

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

void Forge::bind(ClassBuilder<Forge>& c) {
    c.field("blocker_Armor_1", &Forge::blocker_Armor_1)
        .field("blocker_Armor_2", &Forge::blocker_Armor_2)
        .field("blocker_Helm_1", &Forge::blocker_Helm_1)
        .field("blocker_Helm_2", &Forge::blocker_Helm_2)
        .field("isOpened", &Forge::isOpened)
        .field("Got_Armor_1", &Forge::Got_Armor_1)
        .field("Got_Armor_2", &Forge::Got_Armor_2)
        .field("Got_Helm_1", &Forge::Got_Helm_1)
        .field("Got_Helm_2", &Forge::Got_Helm_2)
        .op("Armor_1", &Forge::Armor_1)
        .op("Armor_2", &Forge::Armor_2)
        .op("Helm_1", &Forge::Helm_1)
        .op("Helm_2", &Forge::Helm_2)
        .op("Panel_Opened", &Forge::Panel_Opened)
        .op("Panel_Closed", &Forge::Panel_Closed);
}

}  // namespace saga
