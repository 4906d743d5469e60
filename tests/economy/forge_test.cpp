/*
 * Checks the forge shop, where four wares are bought with the purse and covers hide what can't be
 * bought. While the panel is open, update sets the covers from two things, the gold in CoinCounter
 * and whether the ware is already owned. A purchase takes its price from the purse, saves the new
 * amount and writes the ware's key for the inventory. The buy methods are called straight after
 * the purse is set, often with no update between, so they have to check price and ownership
 * themselves.
 */
#include <array>
#include <functional>

#include "economy/forge.h"
#include "economy/purse.h"
#include "support/gameplay_fixture.h"

namespace saga {
namespace {

struct ForgeTest : GameplayFixture {
    ForgeTest() { open_forge(); }
    // A forge as its scene makes it, with its panel open.
    void open_forge() {
        // Points forge at the newest one, so a test that resets the game has to call this again
        // before it uses forge.
        forge = add<Forge>(object("Forge"));
        for (auto* cover : {&forge->blocker_Armor_1, &forge->blocker_Armor_2, &forge->blocker_Helm_1, &forge->blocker_Helm_2})
            *cover = object("Cover");
        forge->Panel_Opened();
    }
    // Which of armour 1, armour 2, helmet 1, helmet 2 can be bought (their covers hidden).
    std::array<bool, 4> free() const {
        return {!forge->blocker_Armor_1->active_self(), !forge->blocker_Armor_2->active_self(),
                !forge->blocker_Helm_1->active_self(), !forge->blocker_Helm_2->active_self()};
    }
    Forge* forge = nullptr;
};

// Called through std::invoke: the sanitized build checks ->* on a fixture member wrongly.
using Buy = void (Forge::*)();

TEST_F(ForgeTest, CoversFollowThePurseWhileThePanelIsOpen) {
    struct Case {
        int gold;
        std::array<bool, 4> free;
    };
    // The price itself is enough: 4999 frees nothing, 5000 frees the two cheaper wares, and the
    // dearer two wait for 10000.
    const Case cases[] = {
        {4999, {false, false, false, false}},
        {5000, {true, false, true, false}},
        {9999, {true, false, true, false}},
        {10000, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        game->values<CoinCounter>().Amount = c.gold;
        forge->update();
        EXPECT_EQ(free(), c.free) << c.gold << " gold";
    }
    // Closed, the panel leaves its covers as they are.
    forge->Panel_Closed();
    game->values<CoinCounter>().Amount = 0;
    forge->update();
    // The array type stands in parentheses because the macro would otherwise split its arguments
    // at the commas.
    EXPECT_EQ(free(), (std::array<bool, 4>{true, true, true, true}));
}

struct Ware {
    const char* name;
    Buy buy;
    int price;
    const char* key;
    int cover;  // index in free()
};

const Ware wares[] = {
    {"Armor_1", &Forge::Armor_1, 5000, "Armor1", 0},
    {"Armor_2", &Forge::Armor_2, 10000, "Armor2", 1},
    {"Helm_1", &Forge::Helm_1, 5000, "Helm1", 2},
    {"Helm_2", &Forge::Helm_2, 10000, "Helm2", 3},
};

TEST_F(ForgeTest, EachPurchaseAtItsPriceTakesThePurseToNothingAndGrantsTheItem) {
    for (const Ware& w : wares) {
        SCOPED_TRACE(w.name);
        store->set_int(w.key, 0);
        // Ownership is kept both in the store and in the forge's flags, so both are cleared to let
        // the ware be sold in this round.
        forge->Got_Armor_1 = forge->Got_Armor_2 = forge->Got_Helm_1 = forge->Got_Helm_2 = false;
        game->values<CoinCounter>().Amount = w.price;
        std::invoke(w.buy, forge);
        EXPECT_EQ(game->values<CoinCounter>().Amount, 0);
        EXPECT_EQ(store->get_int("PlayerGold", -1), 0);
        EXPECT_EQ(store->get_int(w.key), 1);  // owned: the inventory shows it from the next scene
        forge->update();
        // All four are covered for two reasons: the one just bought is owned, and the empty purse
        // can't pay for the other three.
        EXPECT_EQ(free(), (std::array<bool, 4>{false, false, false, false}));
    }
}

TEST_F(ForgeTest, APurchaseThePurseCannotPayTakesNothingEvenWithTheCoverGone) {
    for (const Ware& w : wares) {
        SCOPED_TRACE(w.name);
        // One coin short is the closest amount that must be refused. The saved gold is set to the
        // same amount, so a stray write of another value would show.
        game->values<CoinCounter>().Amount = w.price - 1;
        store->set_int("PlayerGold", w.price - 1);
        std::invoke(w.buy, forge);
        EXPECT_EQ(game->values<CoinCounter>().Amount, w.price - 1);
        EXPECT_EQ(store->get_int("PlayerGold"), w.price - 1);
        EXPECT_EQ(store->get_int(w.key), 0);
    }
}

TEST_F(ForgeTest, TwoPressesInOneFrameChargeOnce) {
    for (const Ware& w : wares) {
        SCOPED_TRACE(w.name);
        // Gold for three leaves enough for a second payment, so the second press must be refused
        // because the ware is owned: 15000 becomes 10000 and not 5000.
        game->values<CoinCounter>().Amount = 3 * w.price;
        std::invoke(w.buy, forge);
        std::invoke(w.buy, forge);
        EXPECT_EQ(game->values<CoinCounter>().Amount, 2 * w.price);
    }
}

TEST_F(ForgeTest, WhatWasOwnedBeforeARestartIsCoveredAndNotSoldAgain) {
    for (const Ware& w : wares) {
        SCOPED_TRACE(w.name);
        game->reset();
        // The key is written before the new forge is made, as a forge would find it after a
        // restart.
        store->set_int(w.key, 1);
        open_forge();
        // 20000 pays for any ware, so a cover that is still shown can only mean ownership.
        game->values<CoinCounter>().Amount = 20000;
        forge->update();
        std::array<bool, 4> expected{true, true, true, true};
        expected[w.cover] = false;
        EXPECT_EQ(free(), expected);
        std::invoke(w.buy, forge);
        EXPECT_EQ(game->values<CoinCounter>().Amount, 20000);
        // Cleared again so that the next round has just its own ware owned and a single cover to
        // expect.
        store->set_int(w.key, 0);
    }
}

}  // namespace
}  // namespace saga
