/*
 * Follows gold from where it is found to the purse and the store: pickups, random gold, the mine,
 * the loot chest and the five remembered chests. Most contacts are made by calling
 * on_trigger_enter with a collider of a given tag; only the double-contact test lets the frames
 * produce them. Class-wide values such as the purse and the chest flags outlast game->reset(),
 * which plays the part of a scene load, while new_game() begins a new run without them. PlayerGold
 * in the store is what a gold counter reads back when it starts.
 */
#include <cmath>
#include <functional>

#include "economy/chest_loot.h"
#include "economy/chests.h"
#include "economy/gold_mine.h"
#include "economy/gold_pickups.h"
#include "economy/purse.h"
#include "economy/random_gold.h"
#include "hero/ivor.h"
#include "platform/collider.h"
#include "platform/rigid_body.h"
#include "platform/sound_source.h"
#include "platform/text.h"
#include "progress/pause_menu.h"
#include "support/gameplay_fixture.h"

namespace saga {
namespace {

struct GoldTest : GameplayFixture {
    // Something that touches a trigger: a body collider on an object with that tag.

    CoinCounter* counter() {
        // Makes a gold counter and starts it by hand, which loads PlayerGold into the purse if
        // that key exists and leaves the purse alone if it doesn't. The purse must therefore be
        // set up with this in mind before the call.
        Object* label = object("Gold");
        add<Text>(label);
        auto* c = add<CoinCounter>(label);
        c->start();
        return c;
    }
};

// ---------------------------------------------------------------- pickups

struct Pickup {
    const char* name;
    int worth;
    std::function<Behaviour*(GoldTest&, Object*)> make;
};

const Pickup pickups[] = {
    {"Coin2", 1, [](GoldTest& t, Object* o) { return t.add<Coin2>(o); }},
    {"Coints", 1, [](GoldTest& t, Object* o) { return t.add<Coints>(o); }},
    {"AddSomeGold", 25,
     [](GoldTest& t, Object* o) {
         auto* p = t.add<AddSomeGold>(o);
         p->CoinsQuantity = 25;
         return p;
     }},
};

TEST_F(GoldTest, EachPickupPaysItsWorthToTheHeroOnlyAndSavesThePurse) {
    for (const Pickup& p : pickups) {
        game->reset();
        // Set after the reset because the purse outlasts it; without this line the gold of the
        // previous pickup would be counted in.
        game->values<CoinCounter>().Amount = 100;
        Object* o = object(p.name);
        Behaviour* pickup = p.make(*this, o);
        pickup->on_trigger_enter(toucher("Enemy"));
        pickup->on_trigger_enter(toucher("Sword"));
        EXPECT_EQ(game->values<CoinCounter>().Amount, 100) << p.name;
        EXPECT_FALSE(o->destroy_pending()) << p.name;
        pickup->on_trigger_enter(toucher("Player"));
        EXPECT_EQ(game->values<CoinCounter>().Amount, 100 + p.worth) << p.name;
        EXPECT_EQ(store->get_int("PlayerGold", -1), 100 + p.worth) << p.name;
        EXPECT_TRUE(o->destroy_pending()) << p.name;
    }
}

TEST_F(GoldTest, EachPickupPaysOnceWhenTheHeroTouchesItWithTwoCollidersAtOnce) {
    for (const Pickup& p : pickups) {
        game->reset();
        game->values<CoinCounter>().Amount = 0;
        Object* o = object(p.name);
        add<BoxCollider>(o)->set_trigger(true);
        p.make(*this, o);
        Object* hero = object("Hero", "Player");
        add<RigidBody>(hero)->set_body_type(BodyType::Kinematic);
        add<BoxCollider>(hero);
        // A child with the hero's tag and its own collider, so one hero touches the pickup twice.
        // Paying for each contact would give 50 instead of 25 for AddSomeGold.
        Object* feet = object("Feet", "Player", hero);
        add<BoxCollider>(feet);
        frames(5, 0.02f);
        EXPECT_EQ(game->values<CoinCounter>().Amount, p.worth) << p.name;
    }
}

TEST_F(GoldTest, OnlyCointsTurnsOnceASecondAboutItsUpAxis) {
    Object* spinning = object("Spinning");
    add<Coints>(spinning);
    Object* still = object("Still");
    add<Coin2>(still);
    // 25 frames of 0.01 s are a quarter of a second and so a quarter turn, which moves the right
    // axis from x onto z. The sign of z is left open because the test doesn't fix the direction of
    // the turn.
    frames(25, 0.01f);
    EXPECT_NEAR(spinning->right().x, 0, 1e-3);  // a quarter turn
    EXPECT_NEAR(std::abs(spinning->right().z), 1, 1e-3);
    // Completes one second and one full turn, so the right axis is back on x, within rounding.
    frames(75, 0.01f);
    EXPECT_NEAR(spinning->right().x, 1, 1e-3);
    EXPECT_EQ(still->right(), Vec3(1, 0, 0));
}

// ---------------------------------------------------------------- the purse across scene loads

TEST_F(GoldTest, CoinGoldOutlastsTheNextGoldCounterOnceTheKeyExists) {
    store->set_int("PlayerGold", 100);
    counter();
    auto* coin = add<Coin2>(object("Coin"));
    // The purse goes from 100 to 101 and is saved at once. Were it not saved, the next counter
    // would load the old 100 over it.
    coin->on_trigger_enter(toucher("Player"));
    game->reset();  // the next scene and its gold counter
    CoinCounter* next = counter();
    EXPECT_EQ(game->values<CoinCounter>().Amount, 101);
    next->update();
    EXPECT_EQ(next->text->text, "101");
}

TEST_F(GoldTest, PurseCarriesOverWhenNothingWasEverSaved) {
    game->values<CoinCounter>().Amount = 7;
    counter();
    EXPECT_EQ(game->values<CoinCounter>().Amount, 7);
    // Starting a counter must not create the key, since its presence alone makes later counters
    // replace the purse.
    EXPECT_FALSE(store->has_key("PlayerGold"));
}

// The purse goes 100 + 10 + 30 = 140. Only the 30 of random gold is noted in the hero's takenGold,
// so a restart gives 140 - 30 = 110 and saves that.
TEST_F(GoldTest, RestartTakesBackRandomGoldButKeepsCoinGold) {
    store->set_int("PlayerGold", 100);
    counter();
    Object* hero = object("Hero", "Player");
    auto* me = add<ivor>(hero);
    // The collider sits on the object that has the ivor component, because the random gold is
    // noted on the hero that touched it; a bare toucher with the Player tag would have no
    // takenGold to check.
    Collider& hero_box = *add<BoxCollider>(hero);
    auto* coin = add<AddSomeGold>(object("Coins"));
    coin->CoinsQuantity = 10;
    Object* nugget = object("Nugget");
    add<RigidBody>(nugget);
    auto* random = add<addGoldRandom>(nugget);
    // Equal bounds take the chance out of the amount, so the sums below are fixed.
    random->randomValue1 = random->randomValue2 = 30;
    auto* menu = add<Pause_Menu>(object("Menu"));
    menu->levelName = "Valley";
    game->awaken_new();
    random->start();
    menu->start();
    coin->on_trigger_enter(hero_box);
    random->on_trigger_enter(hero_box);
    EXPECT_EQ(game->values<CoinCounter>().Amount, 140);
    EXPECT_EQ(me->takenGold, 30);
    menu->NewGame();
    EXPECT_EQ(game->values<CoinCounter>().Amount, 110);
    EXPECT_EQ(store->get_int("PlayerGold", -1), 110);
}

// ---------------------------------------------------------------- gold mine

struct MineTest : GoldTest {
    GoldMine* mine(int lives) {
        Object* rock = object("Rock");
        auto* m = add<GoldMine>(rock);
        m->MineLives = lives;
        m->GoldPoint = object("Spout", "", rock);
        // The rock that carries the component is also the object the mine works on, so the tests
        // can check scale and removal through m->object().
        m->Mine = rock;
        return m;
    }
};

TEST_F(MineTest, EachSwordStrikeHalvesTheRockUntilItsLivesAreSpent) {
    GoldMine* m = mine(3);
    Collider& sword = toucher("Sword");
    Collider& hero = toucher("Player");
    m->on_trigger_enter(sword);
    m->on_trigger_enter(hero);  // lives remain: the hero does nothing
    EXPECT_EQ(m->MineLives, 2);
    EXPECT_EQ(m->object().local_scale(), Vec3(0.5f, 0.5f, 0.5f));
    m->on_trigger_enter(sword);
    m->on_trigger_enter(sword);
    EXPECT_EQ(m->MineLives, 0);
    // Three halvings, 1 to 0.5 to 0.25 to 0.125. These are powers of two, which floats hold
    // exactly, so a plain equality check is enough.
    EXPECT_EQ(m->object().local_scale(), Vec3(0.125f, 0.125f, 0.125f));
    EXPECT_FALSE(m->object().destroy_pending());  // stays until the next contact
    // With no lives left any contact removes the rock, even the hero's, which did nothing while
    // lives remained.
    m->on_trigger_enter(hero);
    EXPECT_TRUE(m->object().destroy_pending());
    EXPECT_EQ(m->MineLives, 0);
}

TEST_F(MineTest, AMineWithoutLivesGivesNothingAndGoesOnItsFirstContact) {
    GoldMine* m = mine(0);
    m->on_trigger_enter(toucher("Sword"));
    EXPECT_TRUE(m->object().destroy_pending());
    // The contact that removes the rock neither shrinks it nor takes a life, so MineLives stays at
    // 0 instead of falling to -1.
    EXPECT_EQ(m->object().local_scale(), Vec3(1, 1, 1));
    EXPECT_EQ(m->MineLives, 0);
}

// ---------------------------------------------------------------- loot chest

struct LootChestTest : GoldTest {
    Chest_loot* chest() {
        Object* o = object("Chest");
        auto* c = add<Chest_loot>(o);
        c->chestOpened = object("Open", "", o);
        c->chestOpened->set_active(false);
        c->chestClosed = object("Closed", "", o);
        c->hit = add<SoundSource>(object("Hit", "", o));
        c->opened = add<SoundSource>(object("Opened", "", o));
        // Health and isOpened get wrong values on purpose before start, which has to replace them
        // with 30 and false whatever was set earlier.
        c->health = 5;
        c->isOpened = true;
        c->start();
        return c;
    }
};

TEST_F(LootChestTest, ThirdSwordStrikeOpensItAndLaterStrikesOnlyLog) {
    Chest_loot* c = chest();
    EXPECT_EQ(c->health, 30);
    EXPECT_FALSE(c->isOpened);
    Collider& sword = toucher("Sword");
    c->on_trigger_enter(sword);
    // One strike takes 12. At that rate the health goes 18, 6, -6, so the third strike is the
    // first to bring it to nothing or below.
    EXPECT_EQ(c->health, 18);
    EXPECT_EQ(c->hit->plays(), 1);
    EXPECT_FALSE(c->isOpened);
    EXPECT_TRUE(c->chestClosed->active_self());
    c->on_trigger_enter(sword);
    c->on_trigger_enter(sword);
    EXPECT_TRUE(c->isOpened);
    EXPECT_EQ(c->hit->plays(), 3);
    EXPECT_EQ(c->opened->plays(), 1);
    EXPECT_TRUE(c->chestOpened->active_self());
    EXPECT_FALSE(c->chestClosed->active_self());
    EXPECT_EQ(count("Chest already opened"), 0);
    // An opened chest answers a strike with the log line alone; both sound counts must stay where
    // they were.
    c->on_trigger_enter(sword);
    EXPECT_EQ(count("Chest already opened"), 1);
    EXPECT_EQ(c->hit->plays(), 3);
    EXPECT_EQ(c->opened->plays(), 1);
}

TEST_F(LootChestTest, OtherContactsNeverStrike) {
    Chest_loot* c = chest();
    for (const char* tag : {"Player", "Arrow", "Enemy"}) c->on_trigger_enter(toucher(tag));
    EXPECT_EQ(c->health, 30);
    EXPECT_EQ(c->hit->plays(), 0);
    EXPECT_FALSE(c->isOpened);
}

// ---------------------------------------------------------------- remembered chests

struct Remembered {
    const char* name;
    std::function<bool&(Game&)> empty;  // the chest class's flag in that game
    std::function<RememberedChest*(GoldTest&, Object*)> make;
};

// Each chest class has its own values in the game, so C alone decides which flag is meant and one
// chest can't empty another's.
template <class C>
Remembered remembered(const char* name) {
    return {name, [](Game& g) -> bool& { return g.values<C>().IsChestEmpty; },
            [](GoldTest& t, Object* o) { return t.add<C>(o); }};
}

const Remembered chests[] = {remembered<Chest>("Chest"), remembered<Chest1>("Chest1"), remembered<Chest2>("Chest2"),
                             remembered<Chest3>("Chest3"), remembered<Chest4>("Chest4")};

TEST_F(GoldTest, TouchingAChestEmptiesThatChestClassOnly) {
    for (const Remembered& touched : chests) {
        // A new run clears the flag set in the round before; a reset would keep it.
        new_game();
        std::vector<RememberedChest*> made;
        for (const Remembered& r : chests) {
            Object* o = object(r.name);
            RememberedChest* c = r.make(*this, o);
            c->Gold = object("Treasure", "", o);
            made.push_back(c);
        }
        // The index comes from the address of the table entry, which works because the loop takes
        // entries by reference; a copy would have an unrelated address.
        RememberedChest* chest = made[&touched - chests];
        chest->on_trigger_enter(toucher("Sword"));
        EXPECT_FALSE(touched.empty(*game)) << touched.name;
        chest->on_trigger_enter(toucher("Player"));
        // Contact only sets the flag. The treasure is shown or hidden in a chest's update, so a
        // frame has to pass first.
        frames(1);
        for (std::size_t i = 0; i < made.size(); ++i) {
            bool this_one = made[i] == chest;
            EXPECT_EQ(chests[i].empty(*game), this_one) << touched.name << " touched, " << chests[i].name;
            EXPECT_EQ(made[i]->Gold->active_self(), !this_one) << touched.name << " touched, " << chests[i].name;
        }
    }
}

TEST_F(GoldTest, AnEmptiedChestStaysEmptyInTheNextSceneButNotInTheNextRun) {
    auto make = [this] {
        Object* o = object("Chest3");
        auto* c = add<Chest3>(o);
        c->Gold = object("Treasure", "", o);
        return c;
    };
    make()->on_trigger_enter(toucher("Player"));
    // The flag outlasts this because it belongs to the class and not to the chest object, so a
    // chest made afterwards starts out empty.
    game->reset();  // a scene load keeps class-wide values
    Chest3* again = make();
    frames(1);
    EXPECT_FALSE(again->Gold->active_self());
    new_game();  // a new run: nothing saved the flag
    Chest3* fresh = make();
    frames(1);
    EXPECT_TRUE(fresh->Gold->active_self());
    EXPECT_FALSE(store->has_key("IsChestEmpty"));
}

TEST_F(GoldTest, ChestWhoseTreasureWasCarriedOffStaysQuiet) {
    Object* o = object("Chest");
    auto* c = add<Chest>(o);
    Object* treasure = object("Treasure", "", o);
    c->Gold = treasure;
    // Emptying the chest first gives its update a treasure to hide, which is then destroyed. The
    // update has to cope with the missing object without logging it on each frame.
    c->on_trigger_enter(toucher("Player"));
    game->destroy(treasure);
    frames(3);
    EXPECT_EQ(count("Missing reference: Chest.Gold is not set on Chest (frame skipped)"), 0);
}

TEST_F(GoldTest, ResetFillsAllFiveChestsAgain) {
    // The flags are set with no chest in the scene, so the reset has to work on the class-wide
    // values and not on the chest objects it can find.
    for (const Remembered& r : chests) r.empty(*game) = true;
    add<ResetChests>(object("Reset"))->ResetGoldInChests();
    for (const Remembered& r : chests) EXPECT_FALSE(r.empty(*game)) << r.name;
}

}  // namespace
}  // namespace saga
