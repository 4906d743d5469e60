/*
 * Checks the advert buttons of ShowADS and the advert chest through the fixture's adverts object,
 * which lets a test set readiness, support and result and then counts the shows asked for. The
 * fixture starts ShowADS before each test body, so the service is already initialised when a test
 * begins. Payments land in the purse, CoinCounter's Amount, and in the saved PlayerGold key, and
 * the tests read the two apart because some buttons change only the first.
 */
#include "economy/ad_chest.h"
#include "economy/purse.h"
#include "economy/show_ads.h"
#include "platform/collider.h"
#include "support/gameplay_fixture.h"

namespace saga {
namespace {

struct AdvertsTest : GameplayFixture {
    AdvertsTest() {
        ads = add<ShowADS>(object("Adverts"));
        ads->start();
    }
    ShowADS* ads = nullptr;
};

TEST_F(AdvertsTest, StartsTheServiceWithTheGameIdentifierOutOfTestMode) {
    EXPECT_TRUE(adverts.initialized_);
    EXPECT_EQ(adverts.game_id_, game_identifier());
    EXPECT_FALSE(adverts.test_mode_);
}

TEST_F(AdvertsTest, AnUnsupportedServiceIsNotStartedAndPaysNothing) {
    adverts.supported_ = false;
    // The fixture's constructor has already started the service, so the flag is cleared by hand;
    // left true, it would hide whether this second start did anything.
    adverts.initialized_ = false;
    ads->start();
    ads->NEW_ShowAdvertising();
    EXPECT_FALSE(adverts.initialized_);
    EXPECT_EQ(adverts.shows_, 0);
    EXPECT_EQ(game->values<CoinCounter>().Amount, 0);
}

TEST_F(AdvertsTest, WithNoAdvertReadyTheButtonDoesNothing) {
    adverts.ready_ = false;
    game->values<CoinCounter>().Amount = 50;
    log.mark();
    ads->NEW_ShowAdvertising();
    EXPECT_EQ(game->values<CoinCounter>().Amount, 50);
    // The default of -1 comes back only while the key is absent, so this shows that nothing was
    // saved, not even an unchanged 50.
    EXPECT_EQ(store->get_int("PlayerGold", -1), -1);
    EXPECT_EQ(adverts.shows_, 0);
    EXPECT_EQ(count("AD HAS BEEN SNOWN"), 0);
    EXPECT_EQ(count("GOLD ADDED"), 0);
}

TEST_F(AdvertsTest, AnAdvertAskedForPaysOnceHoweverItEnds) {
    for (AdvertResult result : {AdvertResult::Finished, AdvertResult::Skipped, AdvertResult::Failed}) {
        SCOPED_TRACE(static_cast<int>(result));
        adverts.result_ = result;
        // Purse and log mark are renewed for each result: 10 + 1001 gives 1011 every round, and
        // the message counts stay at 1.
        game->values<CoinCounter>().Amount = 10;
        log.mark();
        int shows = adverts.shows_;
        ads->NEW_ShowAdvertising();
        EXPECT_EQ(adverts.shows_, shows + 1);
        EXPECT_EQ(game->values<CoinCounter>().Amount, 1011);
        EXPECT_EQ(store->get_int("PlayerGold"), 1011);
        EXPECT_EQ(count("AD HAS BEEN SNOWN"), 1);
        EXPECT_EQ(count("GOLD ADDED"), 1);
    }
}

TEST_F(AdvertsTest, ShowAdvertisingAsksForFourWithNoReward) {
    adverts.ready_ = false;
    ads->ShowAdvertising();
    EXPECT_EQ(adverts.shows_, 4);
    EXPECT_EQ(game->values<CoinCounter>().Amount, 0);
}

TEST_F(AdvertsTest, GoldButtons) {
    // AddCoins gives 1200 (300 to 1500) and each TakeCoins removes 1000 (1500 to 500 to -500).
    game->values<CoinCounter>().Amount = 300;
    ads->AddCoins();
    EXPECT_EQ(store->get_int("PlayerGold"), 1500);
    ads->TakeCoins();
    ads->TakeCoins();
    EXPECT_EQ(game->values<CoinCounter>().Amount, -500);  // no test: the purse can go below nothing
    EXPECT_EQ(store->get_int("PlayerGold"), -500);
    ads->SetZero();
    EXPECT_EQ(game->values<CoinCounter>().Amount, 0);
    EXPECT_EQ(store->get_int("PlayerGold"), -500);  // not written
}

TEST_F(AdvertsTest, TheChestShowsAnAdvertAndSpillsFiveBonusesAtEverySwordStrike) {
    Object* chest_object = object("Chest");
    auto* chest = add<AD_Chest>(chest_object);
    Object* bonus = object("Bonus");
    bonus->set_active(false);
    // All five bonuses share one inactive template, so every copy carries the name Bonus and can
    // be counted by it below.
    for (auto* b : {&chest->bonus1, &chest->bonus2, &chest->bonus3, &chest->bonus4, &chest->bonus5})
        *b = TemplateRef{"@Bonus", nullptr, ObjectRef(bonus)};
    chest->positionPoint = object("Point");
    chest->positionPoint->set_position({3, 4, 0});
    chest->openedChest = object("Opened");
    chest->openedChest->set_active(false);
    adverts.ready_ = false;  // no readiness test
    chest->on_trigger_enter(*add<BoxCollider>(object("Player", "Player")));
    EXPECT_EQ(adverts.shows_, 0);
    Collider& sword = *add<BoxCollider>(object("Sword", "Sword"));
    chest->on_trigger_enter(sword);
    chest->on_trigger_enter(sword);
    EXPECT_EQ(adverts.shows_, 2);
    EXPECT_TRUE(chest->openedChest->active_self());
    int spilled = 0;
    // The template has the same name as its copies and is left out by address. Two strikes at five
    // bonuses each make 10.
    for (auto& o : game->objects())
        if (o->name == "Bonus" && o.get() != bonus) {
            ++spilled;
            EXPECT_EQ(o->position(), Vec3(3, 4, 0));
        }
    EXPECT_EQ(spilled, 10);
}

}  // namespace
}  // namespace saga
