/*
 * Checks the fight with the giant: its phases, its saved victory and the damage passed on by its
 * heart and horns. The parts hold the head in JH and lower its health when the sword touches them;
 * the head reacts to that health at its next frame, through its animator, support, gates and the
 * "Jotun" entry in the store. Tests therefore call on_trigger_enter first and run a frame before
 * they look at phases or broken parts.
 */
#include "bosses/jotun_head.h"
#include "bosses/jotun_parts.h"
#include "boss_fixture.h"

namespace saga {
namespace {

// The giant's head inside its boss object, with its gates, its support and its hit effect.
struct JotunFight : BossFixture {
    JotunFight() { build(); }
    void build() {
        Object* boss = object("Boss");
        Object* body = object("Head", "", boss);
        head = add<Jotun_Head>(body);
        head->health = 12000;
        head->healthBar = bar();
        head->anim = boss_animator(body);
        head->Boss = boss;
        // The gates are kept in an ObjectRef as well, which turns false once they are removed.
        gates = object("Gates");
        head->LevelGates = gates;
        head->support = hidden("Support");
        head->damageEffect = hidden("HeadHit");
        head->damaged1 = sound("Pain1");
        head->damaged2 = sound("Pain2");
        head->hit1 = sound("Blow1");
        head->hit2 = sound("Blow2");
        head->hit3 = sound("Blow3");
        head->hit4 = sound("Blow4");
    }

    // Adds a part with its own life, lowered by one at each blow, and its own damage, taken from
    // the head. Horn is a child of the part, while BrokenHorn stands apart and starts inactive, so
    // that showing it can be seen.
    Horn_Jotun* horn(float life, float damage, bool itsHorns) {
        Object* o = object("HornPart");
        auto* h = add<Horn_Jotun>(o);
        h->JH = head;
        h->life = life;
        h->damage = damage;
        h->itsHorns = itsHorns;
        h->damageEffect = hidden("HornHit");
        h->Horn = object("Horn", "", o);
        h->BrokenHorn = hidden("BrokenHorn");
        return h;
    }

    bool phase_2() const { return head->anim->get_bool("Phase_2"); }
    bool support() const { return head->support->active_self(); }
    bool beaten() const { return head->anim->get_trigger("Dead"); }

    Jotun_Head* head = nullptr;
    ObjectRef gates;
};

TEST_F(JotunFight, ThePhasesFollowTheHealthAtTheirExactBoundaries) {
    struct Case {
        float health;
        bool phase_2, support, beaten;
    };
    // Each threshold is tried on both sides and includes its edge: the second phase at 10000, the
    // support at 6000, the defeat at 1. At 1.5 the giant still fights, so it is beaten before its
    // health reaches zero. Lower phases keep what the higher ones set.
    for (Case c : {Case{10001, false, false, false}, Case{10000, true, false, false}, Case{6001, true, false, false},
                   Case{6000, true, true, false}, Case{1.5f, true, true, false}, Case{1, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "health " << c.health);
        game->reset();
        // A saved victory hides the boss from the start, so the store is emptied along with the
        // game before each case.
        store->delete_all();
        build();
        head->health = c.health;
        frames(1);
        EXPECT_EQ(phase_2(), c.phase_2);
        EXPECT_EQ(support(), c.support);
        EXPECT_EQ(beaten(), c.beaten);
        EXPECT_EQ(static_cast<bool>(gates), !c.beaten);
        EXPECT_EQ(game->store().get_int("Jotun"), c.beaten ? 1 : 0);
        EXPECT_EQ(head->healthBar->value, c.health);
    }
}

TEST_F(JotunFight, AFightNotYetWonShowsTheBoss) {
    frames(1);
    EXPECT_TRUE(head->Boss->active_self());
    EXPECT_TRUE(gates);
    EXPECT_EQ(count("kill this Jotun!"), 1);
}

TEST_F(JotunFight, ASavedVictoryHidesTheBossAndRemovesItsGates) {
    // Stored before the first frame, which is when the head takes it into JotunState.
    game->store().set_int("Jotun", 1);
    frames(1);
    EXPECT_EQ(head->JotunState, 1);
    EXPECT_FALSE(head->Boss->active_self());
    EXPECT_FALSE(gates);
    EXPECT_EQ(count("Boss is dead"), 1);
}

TEST_F(JotunFight, TheVictoryIsTakenOnceAndTheFightGoesOnBeingShown) {
    head->health = 1;
    frames(1);
    ASSERT_TRUE(beaten());
    // Both are cleared by hand so that the next frames show which of them the head sets again:
    // Phase_2 is, the death trigger is not.
    head->anim->reset_trigger("Dead");
    head->anim->set_bool("Phase_2", false);
    std::size_t lines = log.lines().size();
    frames(3);
    EXPECT_FALSE(beaten());  // the death animation is not started again
    EXPECT_TRUE(phase_2());  // and the rest of each frame still runs
    EXPECT_EQ(log.lines().size(), lines) << "no line about the gates already gone";
}

TEST_F(JotunFight, EachWeakPointTakesItsShareOfTheHealth) {
    frames(1);
    auto* heart = add<Jotun_Heart>(object("Heart"));
    heart->JH = head;
    heart->damageEffect = hidden("HeartHit");
    Horn_Jotun* h = horn(5, 70, true);

    head->on_trigger_enter(sword());
    EXPECT_EQ(head->health, 12000 - 50);
    EXPECT_TRUE(head->damageEffect->active_self());
    EXPECT_EQ(head->damaged1->plays(), 1);
    EXPECT_EQ(head->damaged2->plays(), 1);

    heart->on_trigger_enter(sword());
    // The head's own blow took 50 and the heart's takes 200, 250 together; the horn then adds its
    // damage of 70 to make 320.
    EXPECT_EQ(head->health, 12000 - 250);
    EXPECT_TRUE(heart->damageEffect->active_self());
    EXPECT_EQ(count("GET DAMAGE"), 1);

    h->on_trigger_enter(sword());
    EXPECT_EQ(head->health, 12000 - 320);
    EXPECT_EQ(h->life, 4);
    EXPECT_TRUE(h->damageEffect->active_self());

    for (auto* part : std::initializer_list<Behaviour*>{head, heart, h}) part->on_trigger_enter(contact("Trap"));
    EXPECT_EQ(head->health, 12000 - 320) << "only the sword hurts the giant";
}

TEST_F(JotunFight, ThePhaseChangesAtTheFrameAfterTheBlowThatCrossesIt) {
    // One blow of 50 takes 10040 to 9990, past the edge at 10000, yet the phase waits for the
    // frame.
    head->health = 10040;
    frames(1);
    head->on_trigger_enter(sword());
    EXPECT_FALSE(phase_2());
    frames(1);
    EXPECT_TRUE(phase_2());
}

TEST_F(JotunFight, AHornBreaksOnItsLastLifeAndStillCountsForASecond) {
    // With two lives the first blow leaves 1 and an intact horn; the second leaves 0, and the
    // following frame swaps in the broken one.
    Horn_Jotun* h = horn(2, 100, true);
    ObjectRef part = &h->object();
    ObjectRef intact = h->Horn;
    frames(1);
    h->on_trigger_enter(sword());
    frames(1);
    EXPECT_TRUE(intact);
    EXPECT_FALSE(h->BrokenHorn->active_self());

    h->on_trigger_enter(sword());
    frames(1);
    EXPECT_FALSE(intact);
    EXPECT_TRUE(h->BrokenHorn->active_self());
    ASSERT_TRUE(part);

    // The grace: blows on the broken horn still lower its life and hurt the giant.
    h->on_trigger_enter(sword());
    EXPECT_EQ(h->life, -1);
    // Three blows of 100, the last of them struck after the break.
    EXPECT_EQ(head->health, 12000 - 300);
    std::size_t lines = log.lines().size();
    float t = removal_time(part, 0.02f);
    // The broken part stays for about one second before it is removed.
    EXPECT_NEAR(t, 1, 0.05f);
    EXPECT_EQ(log.lines().size(), lines) << "the break is not repeated on the horn already gone";
}

TEST_F(JotunFight, APartThatIsNoHornGoesAtOnce) {
    Horn_Jotun* h = horn(1, 10, false);
    ObjectRef part = &h->object();
    // Held separately because h goes with its part and cannot be read after the frame.
    ObjectRef broken = h->BrokenHorn;
    h->on_trigger_enter(sword());
    frames(1);
    EXPECT_FALSE(part);
    EXPECT_FALSE(broken->active_self());
}

TEST_F(JotunFight, TheBlowSoundsPlayTogether) {
    head->hit_sounds();
    for (auto* s : {&head->hit1, &head->hit2, &head->hit3, &head->hit4}) EXPECT_EQ((*s)->plays(), 1);
}

}  // namespace
}  // namespace saga
