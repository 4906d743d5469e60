/*
 * Checks the skill shop against the purse, the saved store, the flags in game->values and the ids
 * held by the hub. A test sets the gold directly, presses a purchase through the skills table or
 * changes the ownership data, and reads back the covers, icons and buttons. Gold and flags are
 * shared game state, so whether a frame has run since they were changed decides what the panel
 * shows. The last test adds a hero, to show that a bought skill acts on health over time and stops
 * at a reset.
 */
#include <array>
#include <functional>

#include "common/skills.h"
#include "economy/purse.h"
#include "economy/skill_handler.h"
#include "hero/gauges.h"
#include "hero/ivor.h"
#include "platform/animator.h"
#include "platform/rigid_body.h"
#include "progress/game_master.h"
#include "support/gameplay_fixture.h"

namespace saga {
namespace {

// The hub is made and run for one frame before the panel opens, because the panel shows what the
// hub already owns. A test that resets the game must repeat this order and replace gm and panel,
// whose old objects are gone.
struct SkillsTest : GameplayFixture {
    SkillsTest() {
        gm = add<GameMaster>(object("GameMaster", "GM"));
        game->frame(0.01f);
        open_panel();
    }
    // A panel as its scene makes it, started; every cover and button shown.
    void open_panel() {
        panel = add<Skill_Handler>(object("Skills"));
        // The references are filled before the panel is started and opened, since opening switches
        // off the buttons of owned skills and the icon blockers that no longer apply.
        for (auto* o : covers()) *o = object("Cover");
        for (auto* o : icons()) *o = object("Icon");
        for (auto* o : buttons()) *o = object("Buy");
        panel->start();
        panel->skillMenuOpened();
    }
    // Pointers to the panel's own references, so that one list serves both to fill them and to
    // read them. They belong to the current panel: take a new list after open_panel().
    std::array<ObjectRef*, 5> covers() {
        Skill_Handler& p = *panel;
        return {&p.blocker_1, &p.blocker_2, &p.blocker_3, &p.blocker_4, &p.blocker_5};
    }
    // Index 0 is skill 2, one off from the other two lists.
    std::array<ObjectRef*, 5> icons() {  // skills 2 to 6
        Skill_Handler& p = *panel;
        return {&p.icon_blocker_2, &p.icon_blocker_3, &p.icon_blocker_4, &p.icon_blocker_5, &p.icon_blocker_6};
    }
    std::array<ObjectRef*, 5> buttons() {
        Skill_Handler& p = *panel;
        return {&p.buy_btn_1, &p.buy_btn_2, &p.buy_btn_3, &p.buy_btn_4, &p.buy_btn_5};
    }
    // Keeps the order of the list, so a whole row is compared at once and a failure prints the
    // five values together.
    template <std::size_t N>
    static std::array<bool, N> shown(const std::array<ObjectRef*, N>& objects) {
        std::array<bool, N> out{};
        for (std::size_t i = 0; i < N; ++i) out[i] = (*objects[i])->active_self();
        return out;
    }

    GameMaster* gm = nullptr;
    Skill_Handler* panel = nullptr;
};

using Five = std::array<bool, 5>;
// Called through std::invoke: the sanitized build checks ->* on a fixture member wrongly.
using Activate = void (Skill_Handler::*)();

// One purchase and the places where it must show: the stored key, the flag for this run and the
// hub's id. Member pointers let a single loop check the five skills alike.
struct Skill {
    Activate buy;
    int price;
    const char* key;
    bool SkillFlags::*flag;
    int Hub::*id;
};

const Skill skills[] = {
    {&Skill_Handler::Activate_Skill_1, 1000, "skill_1", &SkillFlags::skill_1, &Hub::skill_Id_1},
    {&Skill_Handler::Activate_Skill_2, 2500, "skill_2", &SkillFlags::skill_2, &Hub::skill_Id_2},
    {&Skill_Handler::Activate_Skill_3, 5000, "skill_3", &SkillFlags::skill_3, &Hub::skill_Id_3},
    {&Skill_Handler::Activate_Skill_4, 2500, "skill_4", &SkillFlags::skill_4, &Hub::skill_Id_4},
    {&Skill_Handler::Activate_Skill_5, 5000, "skill_5", &SkillFlags::skill_5, &Hub::skill_Id_5},
};

TEST_F(SkillsTest, CoversFollowThePurseEveryFrameWhileOpen) {
    struct Case {
        int gold;
        Five covered;
    };
    // Gold equal to the price is enough. 999 uncovers nothing, 1000 the first skill, 2500 also
    // skills 2 and 4, and 5000 the remaining two.
    const Case cases[] = {
        {999, {true, true, true, true, true}},
        {1000, {false, true, true, true, true}},
        {2500, {false, false, true, false, true}},
        {5000, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        game->values<CoinCounter>().Amount = c.gold;
        game->frame(0.01f);
        EXPECT_EQ(shown(covers()), c.covered) << c.gold << " gold";
    }
    // A closed panel no longer follows the purse: the covers keep their state from 5000 gold
    // although the purse is now empty. A direct checkSkills() still updates them.
    panel->skillMenuClosed();
    game->values<CoinCounter>().Amount = 0;
    game->frame(0.01f);
    EXPECT_EQ(shown(covers()), (Five{false, false, false, false, false}));
    panel->checkSkills();
    EXPECT_EQ(shown(covers()), (Five{true, true, true, true, true}));
}

TEST_F(SkillsTest, EachPurchaseAtItsPriceIsHeldInAllThreePlaces) {
    for (const Skill& s : skills) {
        SCOPED_TRACE(s.key);
        game->values<CoinCounter>().Amount = s.price;
        std::invoke(s.buy, panel);
        EXPECT_EQ(game->values<CoinCounter>().Amount, 0);
        // The default of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(store->get_int("PlayerGold", -1), 0);
        EXPECT_EQ(store->get_int(s.key), 1);
        EXPECT_TRUE(game->values<SkillFlags>().*s.flag);
        EXPECT_EQ(gm->*s.id, 1);
    }
    EXPECT_EQ(count("SAVED"), 1);  // for the first skill only
    // The covers go by gold alone: the five skills are owned by now, yet the empty purse covers
    // them again.
    game->frame(0.01f);
    EXPECT_EQ(shown(covers()), (Five{true, true, true, true, true}));
}

TEST_F(SkillsTest, NoPurchaseBelowThePriceOrOfASkillOwned) {
    for (const Skill& s : skills) {
        SCOPED_TRACE(s.key);
        game->values<CoinCounter>().Amount = s.price - 1;
        std::invoke(s.buy, panel);
        EXPECT_EQ(game->values<CoinCounter>().Amount, s.price - 1);
        EXPECT_FALSE(game->values<SkillFlags>().*s.flag);
        EXPECT_EQ(store->get_int(s.key), 0);
        // Two presses in one frame, and a press after a restart (the hub's id only): one charge.
        game->values<CoinCounter>().Amount = 3 * s.price;
        // Three prices' worth of gold means that a refusal cannot come from a lack of money. For
        // skill 1, 3000 becomes 2000 at the first press; the second finds the skill owned, and the
        // third is refused by the hub's id after the flag is cleared, so 2000 remain.
        std::invoke(s.buy, panel);
        std::invoke(s.buy, panel);
        game->values<SkillFlags>().*s.flag = false;
        std::invoke(s.buy, panel);
        EXPECT_EQ(game->values<CoinCounter>().Amount, 2 * s.price);
    }
}

TEST_F(SkillsTest, APanelStartHidesWhatTheHubOwnsAndUncoversWhatFollows) {
    // The store keeps its values through the reset, so the new hub finds skills 1 and 4 in it
    // during its first frame, before the panel opens.
    store->set_int("skill_1", 1);
    store->set_int("skill_4", 1);
    game->reset();
    gm = add<GameMaster>(object("GameMaster", "GM"));
    game->frame(0.01f);
    log.mark();
    open_panel();
    EXPECT_EQ(shown(buttons()), (Five{false, true, true, false, true}));
    EXPECT_EQ(shown(icons()), (Five{false, true, false, false, true}));  // skills 2, 4, 5 uncovered
    EXPECT_EQ(count("No skills activated"), 0);
}

TEST_F(SkillsTest, IconBlockersFollowThisRunsPurchases) {
    game->values<SkillFlags>().skill_1 = true;
    panel->IconBlockers();
    // The flags are enough here, without gold, store or hub id. Skill 1 uncovers icons 2, 4 and 6;
    // skills 2 and 4 then uncover the other two.
    EXPECT_EQ(shown(icons()), (Five{false, true, false, true, false}));
    game->values<SkillFlags>().skill_2 = game->values<SkillFlags>().skill_4 = true;
    panel->IconBlockers();
    EXPECT_EQ(shown(icons()), (Five{false, false, false, false, false}));
}

// A hero that can run its frames: its body and animation, its feet, its equipment, the death
// panel and the hub.
struct SkillEffectTest : SkillsTest {
    SkillEffectTest() {
        Object* o = object("Ivor", "Player");
        // Gravity does not pull a kinematic body, so the hero needs no ground under it.
        add<RigidBody>(o)->set_body_type(BodyType::Kinematic);
        add<Animator>(o)->controller = animation({{"parameters", {{{"name", "Run"}, {"type", "bool"}}}},
                                                  {"states", {{{"name", "Idle"}}}}});
        hero = add<ivor>(o);
        for (auto* piece : {&hero->helm1, &hero->helm2, &hero->helm3, &hero->Armor1, &hero->Armor2})
            *piece = object("Piece", "", o);
        hero->feetPos = object("Feet", "", o);
        hero->DeathModal = object("Death");
        hero->DeathModal->set_active(false);
        // Runs last, so that the hero starts with its references filled.
        game->frame(0.01f);
    }
    ivor* hero = nullptr;
};

TEST_F(SkillEffectTest, ABoughtSkillTakesEffectAndAResetEndsIt) {
    game->values<Health>().health = 50;
    // Four seconds without the skill leave the health alone, so the later gain can only come from
    // the purchase.
    frames(200, 0.02f);
    EXPECT_FLOAT_EQ(game->values<Health>().health, 50);
    game->values<CoinCounter>().Amount = 2500;
    panel->Activate_Skill_4();
    frames(200, 0.02f);  // four seconds: one point at once, one after three seconds
    EXPECT_GT(game->values<Health>().health, 50);
    gm->killAllSkills();
    float after_reset = game->values<Health>().health;
    // Eight seconds cover more than two of the three-second intervals, so a skill still at work
    // would show.
    frames(400, 0.02f);
    EXPECT_FLOAT_EQ(game->values<Health>().health, after_reset);
    EXPECT_FALSE(game->values<SkillFlags>().skill_4);
    // And the panel sells it again.
    game->values<CoinCounter>().Amount = 2500;
    // Works only if the reset also cleared the hub's id, since an id left at 1 would refuse the
    // press.
    panel->Activate_Skill_4();
    EXPECT_TRUE(game->values<SkillFlags>().skill_4);
}

}  // namespace
}  // namespace saga
