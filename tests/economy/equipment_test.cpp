/*
 * Covers what the hero wears and owns: ArmomHandler turns the worn flags in GameMaster into an
 * armour cap, armour points and one of twelve looks, while Inventory shows owned items and holds
 * picked-up ones in slots. Ownership travels through the store, from a pickup that saves a key to
 * an inventory that reads it when it wakes. The cap lives in GameMaster but the points live in
 * ArmorBar's class-wide values, so tests set and check them separately. Tests that loop over cases
 * reset the flags by hand, because all cases share one scene.
 */
#include <array>
#include <functional>

#include "economy/armom_handler.h"
#include "economy/inventory.h"
#include "economy/ownership_pickups.h"
#include "economy/pick_up.h"
#include "hero/gauges.h"
#include "hero/ivor.h"
#include "progress/game_master.h"
#include "support/gameplay_fixture.h"

namespace saga {
namespace {

// The hub, the hero with the inventory panel (twelve looks, five item buttons, two slots), the
// armour gauge and the wearing rules, all started.
struct EquipmentTest : GameplayFixture {
    EquipmentTest() {
        gm = add<GameMaster>(object("GameMaster", "GM"));
        hero_object = object("Ivor", "Player");
        hero = add<ivor>(hero_object);
        inventory = add<Inventory>(hero_object);
        // looks() reads through inventory, so the component has to be added before this loop.
        for (auto* look : looks()) *look = object("Look");
        for (auto* button : {&inventory->helm1, &inventory->helm2, &inventory->helm3, &inventory->Armor1, &inventory->Armor2})
            *button = object("Button");
        inventory->slots = {ObjectRef(object("Slot1")), ObjectRef(object("Slot2"))};
        inventory->isFull = {false, false};
        Object* gauge = object("Armour", "ArmorBarUI");
        add<Image>(gauge);
        add<ArmorBar>(gauge);
        handler = add<ArmomHandler>(object("Wearing"));
        // Looks, buttons and slots are filled in before this point because awake and start are
        // called by hand here. Awake comes first: it takes in the saved items, and start then
        // shows or hides their buttons.
        inventory->awake();
        inventory->start();
        handler->start();
    }
    // Gives the addresses of the fields, so the constructor can fill them and look_shown can read
    // them. Look n sits at index n - 1, and the look numbers expected in the tests depend on that
    // order.
    std::array<ObjectRef*, 12> looks() {
        Inventory& i = *inventory;
        return {&i.state1, &i.state2, &i.state3, &i.state4,  &i.state5,  &i.state6,
                &i.state7, &i.state8, &i.state9, &i.state10, &i.state11, &i.state12};
    }
    // The number of the one look shown, 0 when not exactly one is.
    int look_shown() {
        // The first active look stores its number and a second one turns it to -1, which counts as
        // true and so stays -1. With looks 2 and 5 active it goes 0, 2, -1 and the result is 0.
        int shown = 0;
        for (int i = 0; i < 12; ++i)
            if ((*looks()[i])->active_self()) shown = shown ? -1 : i + 1;
        return shown < 0 ? 0 : shown;
    }

    GameMaster* gm = nullptr;
    Object* hero_object = nullptr;
    ivor* hero = nullptr;
    Inventory* inventory = nullptr;
    ArmomHandler* handler = nullptr;
};

// Called through std::invoke: the sanitized build checks ->* on a fixture member wrongly.
using Take = void (ArmomHandler::*)();

TEST_F(EquipmentTest, NothingWornAtStartShowsThePlainLookAndNoCap) {
    EXPECT_EQ(look_shown(), 1);
    EXPECT_FLOAT_EQ(gm->currentMaxArmor, 0);
}

TEST_F(EquipmentTest, EachCombinationWornSetsItsCapAndLook) {
    struct Case {
        std::vector<Take> takes;
        float cap;
        int look;
    };
    // The cap is the sum of the parts: helmets count 5, 10 and 15, body armour 30 and 40, so the
    // second armour with the third helmet gives 55. The looks fit 1 + 3 x helmet + body armour,
    // with 0 for none: first armour and second helmet give 1 + 6 + 1 = 8.
    const Case cases[] = {
        {{&ArmomHandler::TakeHelm1}, 5, 4},
        {{&ArmomHandler::TakeHelm3}, 15, 10},
        {{&ArmomHandler::TakeArmor1}, 30, 2},
        {{&ArmomHandler::TakeArmor2}, 40, 3},
        {{&ArmomHandler::TakeArmor1, &ArmomHandler::TakeHelm2}, 40, 8},
        {{&ArmomHandler::TakeArmor1, &ArmomHandler::TakeHelm3}, 45, 11},
        {{&ArmomHandler::TakeArmor2, &ArmomHandler::TakeHelm1}, 45, 6},
        {{&ArmomHandler::TakeArmor2, &ArmomHandler::TakeHelm3}, 55, 12},
        {{&ArmomHandler::TakeHelm3, &ArmomHandler::TakeHelm1}, 5, 4},      // swapped
        {{&ArmomHandler::TakeArmor2, &ArmomHandler::TakeArmor2}, 0, 1},    // taken off
        {{&ArmomHandler::TakeArmor1, &ArmomHandler::TakeArmor2}, 40, 3},   // swapped
    };
    for (const Case& c : cases) {
        // Only the flags are cleared; the cap and look of the previous case remain until the first
        // take of this one works them out afresh.
        gm->takeHelm1 = gm->takeHelm2 = gm->takeHelm3 = gm->takeArmor1 = gm->takeArmor2 = false;
        for (Take t : c.takes) std::invoke(t, handler);
        SCOPED_TRACE(testing::Message() << "cap " << c.cap << ", look " << c.look);
        EXPECT_FLOAT_EQ(gm->currentMaxArmor, c.cap);
        EXPECT_EQ(look_shown(), c.look);
        // The flags are bools that add up as 0 or 1, so the sum is the number of helmets worn.
        // Taking one has to clear the other two.
        EXPECT_LE(gm->takeHelm1 + gm->takeHelm2 + gm->takeHelm3, 1);
        EXPECT_LE(gm->takeArmor1 + gm->takeArmor2, 1);
    }
}

TEST_F(EquipmentTest, ArmourPointsFollowTheChangeAboveTheCapButNeverBelowNothing) {
    struct Case {
        float before;
        std::vector<Take> takes;
        float after;
    };
    // Points move by what a piece gives, not by its share of the cap: helmets 5, 10 and 15, body
    // armour 40 and 50. Putting on adds, taking off subtracts, and a swap adds the difference, so
    // the first helmet put on, off and on again ends at 0 + 5 - 5 + 5 = 5.
    const Case cases[] = {
        {0, {&ArmomHandler::TakeHelm2}, 10},
        {15, {&ArmomHandler::TakeHelm3, &ArmomHandler::TakeHelm1}, 20},  // 15 + 15 - 10
        {0, {&ArmomHandler::TakeHelm1, &ArmomHandler::TakeHelm1, &ArmomHandler::TakeHelm1}, 5},
        // Body armour gives more than its share of the cap (30 and 40): the points stand above it.
        {0, {&ArmomHandler::TakeArmor1}, 40},
        {0, {&ArmomHandler::TakeArmor2}, 50},
        {0, {&ArmomHandler::TakeArmor1, &ArmomHandler::TakeHelm2}, 50},
        {0, {&ArmomHandler::TakeArmor1, &ArmomHandler::TakeArmor1}, 0},
        {20, {&ArmomHandler::TakeArmor1, &ArmomHandler::TakeArmor2}, 70},  // 20 + 40 + 10
        // Beaten armour taken off leaves nothing, not less.
        {0, {&ArmomHandler::TakeArmor2, &ArmomHandler::TakeArmor2}, 0},
    };
    for (const Case& c : cases) {
        gm->takeHelm1 = gm->takeHelm2 = gm->takeHelm3 = gm->takeArmor1 = gm->takeArmor2 = false;
        // The points are class-wide and would carry over from the case before, so each case sets
        // its own start.
        game->values<ArmorBar>().armor = c.before;
        for (Take t : c.takes) std::invoke(t, handler);
        EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, c.after) << "from " << c.before;
    }
}

// A scene start sets the points to the cap, which counts body armour below what it gives: taking
// it off then would leave less than nothing.
TEST_F(EquipmentTest, ArmourTakenOffAfterASceneStartLeavesNothingNotLess) {
    struct Case {
        Take take;
        bool second;  // the second body armour is worn, else the first
        float cap;
    };
    const Case cases[] = {{&ArmomHandler::TakeArmor1, false, 30}, {&ArmomHandler::TakeArmor2, true, 40}};
    for (auto [take, second, cap] : cases) {
        gm->takeHelm1 = gm->takeHelm2 = gm->takeHelm3 = false;
        // The flags are set directly and not through a take, because a take would also add points.
        // maxArmor then derives the cap from the flags alone.
        gm->takeArmor1 = !second;
        gm->takeArmor2 = second;
        handler->maxArmor();
        ASSERT_FLOAT_EQ(gm->currentMaxArmor, cap);
        // Puts the points at the cap as a scene start does. Taking off the first armour would then
        // give 30 - 40 = -10 and the second 40 - 50 = -10, so the expected 0 comes from the lower
        // limit.
        game->values<ArmorBar>().armor = cap;
        std::invoke(take, handler);
        EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, 0) << "cap " << cap;
        EXPECT_FLOAT_EQ(gm->currentMaxArmor, 0);
    }
}

// Starts from beaten armour at 0 points. Each pair of calls puts the armour on and off, so a
// take-off that removed less than the 50 given would leave points behind and show up here.
TEST_F(EquipmentTest, PuttingArmourOnAndOffNeverRefillsIt) {
    game->values<ArmorBar>().armor = 0;
    for (int i = 0; i < 3; ++i) {
        handler->TakeArmor2();
        handler->TakeArmor2();
    }
    EXPECT_LE(game->values<ArmorBar>().armor, 0);
}

TEST_F(EquipmentTest, MoreThanOneHelmetSetLeavesTheCapAlone) {
    gm->currentMaxArmor = 7;
    // Two helmets at once fit none of the combinations the cap is worked out from, so maxArmor has
    // to keep the old value. The 7 is a number no combination gives, which makes an overwrite
    // visible.
    gm->takeHelm1 = gm->takeHelm2 = true;
    handler->maxArmor();
    EXPECT_FLOAT_EQ(gm->currentMaxArmor, 7);
}

// Ties a store key to the pickup that writes it and the inventory button that shows it. The button
// is a pointer to member, so the table can be built before any Inventory exists; make takes the
// fixture for the same reason.
struct Owned {
    const char* key;
    std::function<OwnershipPickup*(EquipmentTest&, Object*)> make;
    ObjectRef Inventory::*button;
};

const Owned owned[] = {
    {"Helm1", [](EquipmentTest& t, Object* o) { return t.add<SavingInventory>(o); }, &Inventory::helm1},
    {"Helm2", [](EquipmentTest& t, Object* o) { return t.add<SaveHelm2>(o); }, &Inventory::helm2},
    {"Helm3", [](EquipmentTest& t, Object* o) { return t.add<SaveHelm3>(o); }, &Inventory::helm3},
    {"Armor1", [](EquipmentTest& t, Object* o) { return t.add<SaveBirkaArmor>(o); }, &Inventory::Armor1},
    {"Armor2", [](EquipmentTest& t, Object* o) { return t.add<SaveVendelArmor>(o); }, &Inventory::Armor2},
};

TEST_F(EquipmentTest, OwnershipPickupsSaveTheirItemForTheNextInventory) {
    for (const Owned& o : owned) {
        SCOPED_TRACE(o.key);
        // Both values must be saved as they are, but only 1 makes the button appear; 2 checks that
        // the inventory tests for exactly 1 and not for anything above zero.
        for (int value : {1, 2}) {
            Object* pickup_object = object("Pickup");
            OwnershipPickup* pickup = o.make(*this, pickup_object);
            pickup->value = value;
            pickup->on_trigger_enter(toucher("Enemy"));
            EXPECT_EQ(store->get_int(o.key), 0);
            pickup->on_trigger_enter(toucher("Player"));
            EXPECT_EQ(store->get_int(o.key), value);
            EXPECT_FALSE(pickup_object->destroy_pending());
            // Only the inventory of a later scene reads it, and only 1 counts as owned.
            inventory->start();
            EXPECT_FALSE((inventory->*o.button)->active_self());
            inventory->awake();
            inventory->start();
            EXPECT_EQ((inventory->*o.button)->active_self(), value == 1);
            // Clearing the key and waking the inventory again makes it forget the item. Without
            // this the next round would start with the item owned, and its check that start alone
            // shows nothing would fail.
            store->set_int(o.key, 0);
            inventory->awake();
        }
    }
}

TEST_F(EquipmentTest, APickUpFillsTheFirstFreeSlotAndStaysWhenAllAreFull) {
    Object* button = object("ItemButton");
    button->set_active(false);
    button->set_local_position({1, 2, 0});
    TemplateRef item{"@ItemButton", nullptr, ObjectRef(button)};
    inventory->slots[1]->set_position({10, 0, 0});
    // The first slot is marked full, so the first pickup has to go to the second slot and the
    // second pickup finds no room.
    inventory->isFull = {true, false};
    std::array<Object*, 2> pickups{};
    for (Object*& p : pickups) {
        p = object("Pickup");
        auto* pick = add<PickUp>(p);
        pick->start();
        pick->itemButton = item;
        pick->on_trigger_enter(toucher("Player"));
    }
    EXPECT_TRUE(pickups[0]->destroy_pending());
    EXPECT_FALSE(pickups[1]->destroy_pending());  // no room: it stays in the world
    EXPECT_EQ(inventory->isFull, (std::vector<bool>{true, true}));
    ASSERT_EQ(inventory->slots[1]->children().size(), 1u);
    Object* placed = inventory->slots[1]->children()[0];
    // The button keeps its own local offset under the slot, which stands at (10, 0, 0); keeping
    // its world position instead would give a different local one.
    EXPECT_EQ(placed->local_position(), Vec3(1, 2, 0));
    // This slot holds no child and was still passed over: the isFull flags decide what is free,
    // not the slot's contents.
    EXPECT_TRUE(inventory->slots[0]->children().empty());
}

TEST_F(EquipmentTest, DressingTheFirstArmourShowsItsLookUnlessTheHeroWearsIt) {
    inventory->dressArmor1();
    EXPECT_EQ(look_shown(), 2);
    inventory->InventoryCharacterImage();
    // This is the hero's own flag, separate from the one in GameMaster that ArmomHandler works
    // with and which stays false here.
    hero->takeArmor1 = true;
    inventory->dressArmor1();
    EXPECT_EQ(look_shown(), 1);
}

}  // namespace
}  // namespace saga
