/*
 * Checks the health, mana and armour gauges, the heart pickup and the fire effect against values
 * that belong to the class within a game, not to one gauge object. A gauge sets or restores its
 * value when it starts, in the first frame, and later updates draw the bar and apply the limits.
 * GameMaster supplies the transition flag and the armour maximum, and the store supplies saved
 * values. What a test sets before the first frame is therefore input to the start, and what it
 * sets afterwards is input to the updates.
 */
#include "progress/game_master.h"
#include "hero/gauges.h"

#include "hero/effects.h"
#include "platform/collider.h"
#include "support/gameplay_fixture.h"

namespace saga {
namespace {

struct GaugeTest : GameplayFixture {
    // No frame runs here, so each test can still change the hub, the store and the values before
    // the gauges start.
    GaugeTest() { gm = add<GameMaster>(object("GameMaster", "GM")); }

    // The Image goes on before the gauge, so it is there when the gauge starts and needs a bar to
    // fill.
    template <class Gauge>
    Gauge* gauge(const std::string& name) {
        Object* o = object(name);
        add<Image>(o);
        return add<Gauge>(o);
    }
    GameMaster* gm = nullptr;
};

TEST_F(GaugeTest, HealthFillClampAndLowHealthEffect) {
    auto* bar = gauge<Health>("Health");
    bar->LowHealthEffect = object("LowHealth");
    game->frame(0.01f);
    EXPECT_FLOAT_EQ(game->values<Health>().health, 100);
    struct Case {
        float health, fill, after;
        bool low;
    };
    // The fill is health / 100, taken before the clamp: 130 draws 1.3 and only then becomes 100.
    // There is no lower clamp, so -5 stays. The effect shows at 10 and below and is hidden again
    // at 10.5.
    for (Case c : {Case{10, 0.1f, 10, true}, Case{10.5f, 0.105f, 10.5f, false}, Case{130, 1.3f, 100, false},
                   Case{-5, -0.05f, -5, true}}) {
        game->values<Health>().health = c.health;
        bar->update();
        EXPECT_FLOAT_EQ(bar->healthBar->fill, c.fill) << c.health;
        EXPECT_FLOAT_EQ(game->values<Health>().health, c.after) << c.health;
        EXPECT_EQ(bar->LowHealthEffect->active_self(), c.low) << c.health;
    }
}

TEST_F(GaugeTest, ManaIsKeptAcrossStartsAndClampedBothWays) {
    game->values<PowerBar>().Power = 40;
    auto* bar = gauge<PowerBar>("Mana");
    game->frame(0.01f);
    // Unlike health, mana is not filled at the start; 40 set beforehand survives it.
    EXPECT_FLOAT_EQ(game->values<PowerBar>().Power, 40);
    for (auto [mana, after] : {std::pair{-15.f, 0.f}, {130.f, 100.f}, {24.5f, 24.5f}}) {
        game->values<PowerBar>().Power = mana;
        bar->update();
        EXPECT_FLOAT_EQ(game->values<PowerBar>().Power, after) << mana;
    }
}

TEST_F(GaugeTest, AfterATransitionBothHealthAndManaComeFromTheSaves) {
    store->set_float("PlayerHealth", 35);
    store->set_float("PlayerManna", 60);
    game->values<PowerBar>().Power = 20;  // changed after the save: the saved value wins
    // The flag must be set before the first frame, because the gauges look at it when they start.
    // If the first gauge to restore cleared it too early, the other would miss its saved value.
    gm->MoveToNextLevel = true;
    // Whatever their order in the scene, both gauges restore and the flag ends cleared.
    gauge<Health>("Health");
    gauge<PowerBar>("Mana");
    game->frame(0.01f);
    EXPECT_FLOAT_EQ(game->values<Health>().health, 35);
    EXPECT_FLOAT_EQ(game->values<PowerBar>().Power, 60);
    EXPECT_FALSE(gm->MoveToNextLevel);
}

TEST_F(GaugeTest, WithoutATransitionManaKeepsItsValueAndHealthIsFull) {
    store->set_float("PlayerHealth", 35);
    store->set_float("PlayerManna", 60);
    game->values<PowerBar>().Power = 20;
    // The gauges are created in the opposite order to the test above, and the saved 35 and 60 must
    // be ignored.
    gauge<PowerBar>("Mana");
    gauge<Health>("Health");
    game->frame(0.01f);
    EXPECT_FLOAT_EQ(game->values<Health>().health, 100);
    EXPECT_FLOAT_EQ(game->values<PowerBar>().Power, 20);
}

TEST_F(GaugeTest, SavesWriteTheClassWideValues) {
    auto* health = gauge<Health>("Health");
    auto* mana = gauge<PowerBar>("Mana");
    // No frame runs before the saves, so a starting Health gauge cannot put 100 over the 42.
    game->values<Health>().health = 42;
    game->values<PowerBar>().Power = 17;
    health->saveHealth();
    mana->saveManna();
    EXPECT_FLOAT_EQ(store->get_float("PlayerHealth"), 42);
    EXPECT_FLOAT_EQ(store->get_float("PlayerManna"), 17);
}

TEST_F(GaugeTest, ArmourComesBackTenPointsEveryThirtySecondsAndMayPassTheMaximum) {
    gm->currentMaxArmor = 15;
    auto* bar = gauge<ArmorBar>("Armor");
    game->frame(0.01f);
    EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, 15);
    game->values<ArmorBar>().armor = 10;
    // 116 frames of 0.25 s make 29 s, just short of the 30 s at which armour returns.
    frames(29 * 4, 0.25f);
    EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, 10);
    frames(8, 0.25f);  // 30 s reached, then one more frame
    EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, 20);
    // The ten points were added whole because 10 was below the maximum of 15. At 20 the armour is
    // above it, so another 50 s add nothing.
    frames(200, 0.25f);
    EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, 20);
    // The fill is measured against 100 and not against the hub's maximum: 20 / 100.
    EXPECT_FLOAT_EQ(bar->armorBar->fill, 0.2f);
}

TEST_F(GaugeTest, NoArmourMaximumNoRegeneration) {
    auto* bar = gauge<ArmorBar>("Armor");
    game->frame(0.01f);
    game->values<ArmorBar>().armor = 0;
    frames(200, 0.25f);
    EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, 0);
    // With a maximum of 0 the timer does not even count, so no time is saved up for later.
    EXPECT_FLOAT_EQ(bar->timer, 0);
}

TEST_F(GaugeTest, HeartGivesFiftyOnlyToTheHero) {
    Object* heart_object = object("Heart");
    auto* heart = add<Heart>(heart_object);
    heart->ThisObject = heart_object;
    ObjectRef ref(heart_object);
    Object* enemy = object("Wolf", "Enemy");
    auto* enemy_box = add<BoxCollider>(enemy);
    Object* hero = object("Ivor", "Player");
    add<ivor>(hero);
    auto* hero_box = add<BoxCollider>(hero);
    game->values<Health>().health = 80;
    heart->on_trigger_enter(*enemy_box);
    EXPECT_FLOAT_EQ(game->values<Health>().health, 80);
    heart->on_trigger_enter(*hero_box);
    // The heart adds its 50 without a limit, 80 to 130. Cutting back to 100 is left to the Health
    // gauge's update, and this test has no such gauge.
    EXPECT_FLOAT_EQ(game->values<Health>().health, 130);
    EXPECT_TRUE(heart_object->dying());
    // The heart is only marked as dying at the touch; the reference turns empty once a frame has
    // run.
    game->frame(0.01f);
    EXPECT_FALSE(ref);
}

TEST_F(GaugeTest, FireBurnsOnlyWithoutTheShield) {
    Object* hero = object("Ivor", "Player");
    auto* me = add<ivor>(hero);
    auto* effects = add<IvorsEffects>(hero);
    effects->FireEffect = object("Fire", "", hero);
    effects->FireEffect->set_active(false);
    game->frame(0.01f);
    Object* fire = object("Flame", "Fire");
    auto* fire_box = add<BoxCollider>(fire);
    // The shield state lives on ivor and is read at each contact, so the same box gives both
    // results.
    me->isBlocking = true;
    effects->on_trigger_enter(*fire_box);
    EXPECT_FALSE(effects->FireEffect->active_self());
    me->isBlocking = false;
    effects->on_trigger_enter(*fire_box);
    EXPECT_TRUE(effects->FireEffect->active_self());
}

}  // namespace
}  // namespace saga
