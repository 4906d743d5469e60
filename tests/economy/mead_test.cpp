/*
 * Checks the mead potions: how many the hero carries, what the icons show, drinking one and
 * picking one up. The count lives in Mjodur's class-wide values, so the display, the heal button
 * and PickUpMjodur all work on the same number, which runs from 0 to 3. Drinking and picking up
 * change the count at once, while the icons catch up in the next frame. Contacts and button
 * presses are direct calls, so several can fall within one frame.
 */
#include <array>

#include "economy/mead.h"
#include "hero/gauges.h"
#include "platform/sound_source.h"
#include "support/gameplay_fixture.h"

namespace saga {
namespace {

struct MeadTest : GameplayFixture {
    MeadTest() {
        Object* o = object("Mjod", "Mjod");
        mjod = add<Mjodur>(o);
        for (auto* shown : {&mjod->healButton, &mjod->potion1, &mjod->potion2, &mjod->potion3}) *shown = object("Icon");
        mjod->healSound = add<SoundSource>(object("Sound"));
    }
    // potion1, potion2, potion3, heal button.
    std::array<bool, 4> shown() const {
        return {mjod->potion1->active_self(), mjod->potion2->active_self(), mjod->potion3->active_self(),
                mjod->healButton->active_self()};
    }
    Object* pickup() {
        Object* o = object("Mead");
        // Started by hand because the tests make contact before any frame has run.
        add<PickUpMjodur>(o)->start();
        return o;
    }

    Mjodur* mjod = nullptr;
};

TEST_F(MeadTest, TheDisplayFollowsTheCount) {
    struct Case {
        int potions;
        std::array<bool, 4> shown;
        int after;
    };
    // Potion icon n is lit from a count of n upwards and the heal button from 1. A count of 4 is
    // brought down to 3, so showing the display also corrects it.
    const Case cases[] = {
        {0, {false, false, false, false}, 0}, {1, {true, false, false, true}, 1}, {2, {true, true, false, true}, 2},
        {3, {true, true, true, true}, 3},     {4, {true, true, true, true}, 3},
    };
    for (const Case& c : cases) {
        game->values<Mjodur>().potions = c.potions;
        mjod->showPotionUI();
        EXPECT_EQ(shown(), c.shown) << c.potions << " potions";
        EXPECT_EQ(game->values<Mjodur>().potions, c.after);
    }
}

TEST_F(MeadTest, ACountBelowNothingIsResetAndLoggedOnce) {
    // Two potions are shown first, so that there are lit icons to see lagging behind the corrected
    // count.
    game->values<Mjodur>().potions = 2;
    mjod->showPotionUI();
    game->values<Mjodur>().potions = -1;
    frames(1);
    EXPECT_EQ(game->values<Mjodur>().potions, 0);
    EXPECT_EQ(count("wrong calculation of Mjodur qantity"), 1);
    EXPECT_EQ(shown(), (std::array<bool, 4>{true, true, false, true}));  // the icons follow next frame
    // By now the count is 0 and valid, so this frame only clears the icons and adds no second
    // message.
    frames(1);
    EXPECT_EQ(shown(), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(count("wrong calculation of Mjodur qantity"), 1);
}

TEST_F(MeadTest, DrinkingHealsFiftyAndUsesOnePotion) {
    game->values<Mjodur>().potions = 2;
    game->values<Health>().health = 80;
    mjod->healYourself();
    EXPECT_FLOAT_EQ(game->values<Health>().health, 130);  // the health gauge brings it back to its full value
    EXPECT_EQ(game->values<Mjodur>().potions, 1);
    EXPECT_EQ(mjod->healSound->plays(), 1);
    frames(1);
    EXPECT_EQ(shown(), (std::array<bool, 4>{true, false, false, true}));
}

TEST_F(MeadTest, TwoPressesInOneFrameWithOnePotionDrinkOnce) {
    game->values<Mjodur>().potions = 1;
    game->values<Health>().health = 20;
    mjod->healYourself();
    // The button is still shown until the next frame, so healYourself has to check the count
    // itself. Health goes from 20 to 70 and not 120, and the sound plays once.
    mjod->healYourself();
    EXPECT_FLOAT_EQ(game->values<Health>().health, 70);
    EXPECT_EQ(game->values<Mjodur>().potions, 0);
    EXPECT_EQ(mjod->healSound->plays(), 1);
}

TEST_F(MeadTest, APickupIsCountedByTheHeroOnly) {
    Object* mead = pickup();
    mead->get<PickUpMjodur>()->on_trigger_enter(toucher("Enemy"));
    EXPECT_EQ(game->values<Mjodur>().potions, 0);
    EXPECT_FALSE(mead->destroy_pending());
    mead->get<PickUpMjodur>()->on_trigger_enter(toucher("Player"));
    EXPECT_EQ(game->values<Mjodur>().potions, 1);
    EXPECT_TRUE(mead->destroy_pending());
}

TEST_F(MeadTest, APickupTheHeroHasNoRoomForStaysInTheWorld) {
    game->values<Mjodur>().potions = 3;
    Object* mead = pickup();
    mead->get<PickUpMjodur>()->on_trigger_enter(toucher("Player"));
    frames(1);
    EXPECT_EQ(game->values<Mjodur>().potions, 3);
    EXPECT_FALSE(mead->destroy_pending());
    // Once a potion is drunk there is room for it.
    mjod->healYourself();
    mead->get<PickUpMjodur>()->on_trigger_enter(toucher("Player"));
    // One was drunk and one gained, 3 - 1 + 1 = 3, so the count looks the same as before; only the
    // removal below tells that the mead was really taken.
    EXPECT_EQ(game->values<Mjodur>().potions, 3);
    EXPECT_TRUE(mead->destroy_pending());
}

}  // namespace
}  // namespace saga
