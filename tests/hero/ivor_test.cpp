/*
 * Checks how the hero takes damage, falls, throws the spear, wears equipment and shows adverts,
 * and how the plain Unit beneath it behaves. Armour, health and mana are class-wide values of the
 * gauges, which tests set directly; no gauge object exists here to clamp or refill them. The hub,
 * GameMaster, decides which skills and equipment count. The hero overrides Unit's damage and
 * turning, so calls through the base must end in the hero's versions.
 */
#include "common/skills.h"
#include "progress/game_master.h"
#include "hero/ivor.h"

#include "economy/skill_handler.h"
#include "hero/gauges.h"
#include "hero/unit.h"
#include "platform/animator.h"
#include "platform/operations.h"
#include "support/gameplay_fixture.h"

namespace saga {
namespace {

// A hero with what its damage, knock-down and spear rules touch: a body, an animation with the
// hero's parameters, a hidden damage effect, and the hub.
struct HeroTest : GameplayFixture {
    // The hub, animator, parameters and damage effect are all in place before the frame that
    // starts the hero. That start also draws for an advert and writes the skills line, so later
    // counts include it.
    HeroTest() {
        gm = add<GameMaster>(object("GameMaster", "GM"));
        Object* o = object("Ivor", "Player");
        add<RigidBody>(o);
        anim = add<Animator>(o);
        anim->controller = animation({{"parameters",
                                       {{{"name", "death"}, {"type", "bool"}},
                                        {{"name", "Falling"}, {"type", "trigger"}},
                                        {{"name", "Run"}, {"type", "bool"}}}},
                                      {"states", {{{"name", "Idle"}}}}});
        hero = add<ivor>(o);
        hero->damageEffect = object("DamageEffect", "", o);
        hero->damageEffect->set_active(false);
        game->frame(0.01f);
    }
    GameMaster* gm = nullptr;
    Animator* anim = nullptr;
    ivor* hero = nullptr;
};

TEST_F(HeroTest, DamageTakesArmourFirstThenHealth) {
    struct Case {
        float armor, health;
        int hits;
        float armor_after, health_after;
        bool effect, death;
    };
    // A hit takes 5 from armour above 1, or 10 from health when armour is below 1. Only a hit on
    // health shows the effect, and the death flag is set when health reaches 0. With 10 armour,
    // three hits go 10, 5, 0 and then health 100 to 90.
    const Case cases[] = {
        {10, 100, 2, 0, 100, false, false},  // two hits take all ten points of armour
        {10, 100, 3, 0, 90, true, false},    // the third reaches health
        {5, 100, 1, 0, 100, false, false},
        {1, 100, 3, 1, 100, false, false},   // exactly 1 neither takes nor passes on damage
        {0, 10, 1, 0, 0, true, true},
        {0.5f, 50, 1, 0.5f, 40, true, false},
    };
    for (const Case& c : cases) {
        game->values<ArmorBar>().armor = c.armor;
        game->values<Health>().health = c.health;
        // The effect and the death flag stay on once set, so each case has to clear what the last
        // one left.
        hero->damageEffect->set_active(false);
        anim->set_bool("death", false);
        for (int i = 0; i < c.hits; ++i) hero->ReceiveDamage();
        SCOPED_TRACE(testing::Message() << "armour " << c.armor << ", health " << c.health << ", hits " << c.hits);
        EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, c.armor_after);
        EXPECT_FLOAT_EQ(game->values<Health>().health, c.health_after);
        EXPECT_EQ(hero->damageEffect->active_self(), c.effect);
        EXPECT_EQ(anim->get_bool("death"), c.death);
    }
}

TEST_F(HeroTest, EnemyWeaponCostsFifteenWithoutTheDeathFlag) {
    Object* blade = object("Blade", "MonsterWeapon");
    auto* blade_box = add<BoxCollider>(blade);
    Object* rock = object("Rock", "Ground");
    auto* rock_box = add<BoxCollider>(rock);
    game->values<ArmorBar>().armor = 0;
    game->values<Health>().health = 10;
    hero->on_trigger_enter(*rock_box);
    EXPECT_FLOAT_EQ(game->values<Health>().health, 10);
    hero->on_trigger_enter(*blade_box);
    // 10 - 15 = -5: health is not held at zero, and unlike ReceiveDamage this path leaves the
    // death flag alone.
    EXPECT_FLOAT_EQ(game->values<Health>().health, -5);
    EXPECT_TRUE(hero->damageEffect->active_self());
    EXPECT_FALSE(anim->get_bool("death"));
    // Six points let one blow of 5 land exactly on 1, where further blows change neither armour
    // nor health.
    game->values<ArmorBar>().armor = 6;
    hero->on_trigger_enter(*blade_box);
    EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, 1);
    hero->on_trigger_enter(*blade_box);
    EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, 1);
    EXPECT_FLOAT_EQ(game->values<Health>().health, -5);
}

TEST_F(HeroTest, CallsThroughUnitReachTheHerosOwnVersions) {
    Unit& unit = *hero;
    game->values<ArmorBar>().armor = 10;
    unit.ReceiveDamage();
    // The hero's version costs 5 armour; the base version would destroy the object shortly
    // afterwards.
    EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, 5);
    // By name the hero's turns are its own: by scale, never by rotation.
    EXPECT_TRUE(invoke(*game, &hero->object(), "Unit", "FlipRight", nullptr));
    // The class name only selects the component: "Unit" and "ivor" reach the same overrides.
    // Turning left makes the x scale -1, while right() keeps pointing along +x.
    EXPECT_TRUE(invoke(*game, &hero->object(), "ivor", "FlipLeft", nullptr));
    EXPECT_EQ(hero->object().local_scale(), Vec3(-1, 1, 1));
    EXPECT_FALSE(hero->watchingRight);
    EXPECT_TRUE(invoke(*game, &hero->object(), "Unit", "FlipRight", nullptr));
    EXPECT_EQ(hero->object().local_scale(), Vec3(1, 1, 1));
    EXPECT_NEAR(hero->object().right().x, 1, 1e-5);
    EXPECT_TRUE(hero->watchingRight);
}

TEST_F(HeroTest, OneKnockDownUntilTheFallEnds) {
    hero->HitForce = 100;
    hero->FallenR();
    EXPECT_TRUE(hero->isFalling);
    hero->FallenL();  // ignored while down
    // The state behaviour is made by hand and receives only the animator, so it has to find the
    // hero through that. Without this exit isFalling would stay set and block later knock-downs.
    fallingIvor falling;
    falling.on_state_exit(*anim);
    EXPECT_FALSE(hero->isFalling);
    hero->FallenL();
    EXPECT_TRUE(hero->isFalling);
}

TEST_F(HeroTest, OdinsSpearNeedsAnyManaAndMayLeaveItBelowZero) {
    // The hero's own object serves as the place where the spear appears.
    hero->SpearAppearspoint = &hero->object();
    game->values<PowerBar>().Power = 10;
    hero->SpearOfOdin();
    // A throw costs 25 and asks only for mana above 0, so 10 becomes -15. At -15 or at exactly 0
    // nothing is thrown and nothing is taken.
    EXPECT_FLOAT_EQ(game->values<PowerBar>().Power, -15);
    hero->SpearOfOdin();
    EXPECT_FLOAT_EQ(game->values<PowerBar>().Power, -15);
    game->values<PowerBar>().Power = 0;
    hero->SpearOfOdin();
    EXPECT_FLOAT_EQ(game->values<PowerBar>().Power, 0);
}

TEST_F(HeroTest, SkillsLineOnlyWhenNoHubSkillIsOwned) {
    // The hero's start in the fixture has already written the line once.
    EXPECT_EQ(count("No skills activated"), 1);
    game->values<SkillFlags>().skill_1 = true;  // the class-wide flags do not count here
    hero->SkillsUpdate();
    EXPECT_EQ(count("No skills activated"), 2);
    gm->skill_Id_3 = 1;
    hero->SkillsUpdate();
    EXPECT_EQ(count("No skills activated"), 2);
}

TEST_F(HeroTest, EquipmentFollowsTheHubAndTheLaterPieceWins) {
    for (auto* piece : {&hero->helm1, &hero->helm2, &hero->helm3, &hero->Armor1, &hero->Armor2})
        *piece = object("piece", "", &hero->object());
    // All the hero's own flags start set, so that each one UseArmor clears can be seen below. The
    // hub's flags decide what is worn.
    hero->takeHelm1 = hero->takeHelm2 = hero->takeHelm3 = hero->takeArmor1 = hero->takeArmor2 = true;
    gm->takeHelm1 = gm->takeHelm3 = true;
    gm->takeArmor1 = true;
    hero->UseArmor();
    EXPECT_FALSE(hero->helm1->active_self());
    EXPECT_FALSE(hero->helm2->active_self());
    // The hub grants helmets 1 and 3. Wearing 1 clears the hero's flags 2 and 3, then wearing 3
    // hides helmet 1 and clears flags 1 and 2, which leaves all three false. Helmet 3 still
    // appears, because the hub's flag counts and not the hero's cleared one.
    EXPECT_TRUE(hero->helm3->active_self());
    EXPECT_TRUE(hero->Armor1->active_self());
    EXPECT_FALSE(hero->Armor2->active_self());
    // Each worn helmet clears the hero's flags of the other two.
    EXPECT_FALSE(hero->takeHelm1);
    EXPECT_FALSE(hero->takeHelm2);
    EXPECT_FALSE(hero->takeHelm3);
    EXPECT_TRUE(hero->takeArmor1);
    EXPECT_FALSE(hero->takeArmor2);
}

TEST_F(HeroTest, AnAdvertOnADrawOfFive) {
    int shows = 0;
    for (unsigned seed = 0; seed < 40; ++seed) {
        game->reset();
        // The seed is set before the frame, because the hero draws randAD when it starts. Fixed
        // seeds make the draws repeatable.
        game->random().seed(seed);
        // The advert counter runs on across the seeds, so each round compares the difference. The
        // loop builds its own hub and hero after the reset and does not touch the fixture's gm and
        // hero.
        int before = adverts.shows_;
        add<GameMaster>(object("GameMaster", "GM"));
        auto* h = add<ivor>(object("Ivor", "Player"));
        game->frame(0.01f);
        ASSERT_GE(h->randAD, 1);
        ASSERT_LE(h->randAD, 5);
        EXPECT_EQ(adverts.shows_ - before, h->randAD == 5 ? 1 : 0);
        shows += h->randAD == 5;
    }
    // Without a single draw of 5 the loop would pass without having checked that an advert is
    // shown.
    EXPECT_GT(shows, 0);
}

struct UnitTest : GameplayFixture {};

TEST_F(UnitTest, BaseUnitDiesATenthOfASecondAfterOneHit) {
    auto* unit = add<Unit>(object("Skeleton"));
    // The reference can be tested after the unit is gone, when the plain pointer must no longer be
    // used.
    ObjectRef ref(&unit->object());
    game->frame(0.01f);
    unit->ReceiveDamage();
    frames(5, 0.018f);  // 0.09 s
    EXPECT_TRUE(ref);
    // The sixth frame brings the time to 0.108 s, past the tenth of a second.
    frames(1, 0.018f);
    EXPECT_FALSE(ref);
}

TEST_F(UnitTest, TurnsByRotation) {
    auto* unit = add<Unit>(object("Skeleton"));
    // FlipLeft leaves an unturned unit as it is, but each FlipRight adds a half turn: right().x
    // goes from 1 to -1 and back to 1. A repeated call therefore undoes the first, unlike the
    // hero's version, which keeps its facing.
    unit->FlipLeft();
    EXPECT_NEAR(unit->object().right().x, 1, 1e-5);
    unit->FlipRight();
    EXPECT_NEAR(unit->object().right().x, -1, 1e-5);
    unit->FlipRight();
    EXPECT_NEAR(unit->object().right().x, 1, 1e-5);
    EXPECT_EQ(unit->object().local_scale(), Vec3(1, 1, 1));
}

}  // namespace
}  // namespace saga
