/*
 * Drives the guardian one physics step at a time against a hero it finds by tag, and checks its
 * reach, its death and its health bar. Blows are delivered by calling on_trigger_enter directly;
 * their results are read after the next step_frame.
 */
#include "bosses/guardian.h"
#include "boss_fixture.h"

namespace saga {

namespace {

struct Guarding : BossFixture {
    Guarding() {
        hero = at("Ivor", {10, 0, 0}, "Player");
        g = guardian();
        body = &g->object();
    }
    Object* hero = nullptr;
    Guardian* g = nullptr;
    ObjectRef body;
};

TEST_F(Guarding, StrikesWhileTheHeroIsWithinReachItsEdgeIncluded) {
    step_frame();
    EXPECT_EQ(g->target.get(), hero);
    EXPECT_FALSE(g->anim->get_trigger("Attack")) << "no blow at the first step with the hero far away";
    hero->set_position({3.01f, 0, 0});
    step_frame();
    step_frame();
    EXPECT_FALSE(g->anim->get_trigger("Attack"));
    hero->set_position({3, 0, 0});
    step_frame();  // the frame measures the distance
    step_frame();  // the next step strikes
    EXPECT_TRUE(g->anim->get_trigger("Attack"));
}

TEST_F(Guarding, FiveBlowsFromFullHealthEndItAtTheNextPhysicsStep) {
    step_frame();
    for (int i = 0; i < 5; ++i) {
        g->on_trigger_enter(sword());
        // No step follows the fifth blow, so the checks below see health 0 with the body still
        // there.
        if (i < 4) step_frame();
    }
    EXPECT_EQ(g->health, 0);
    EXPECT_EQ(g->Hit->plays(), 5);
    EXPECT_EQ(count("Monster damaged!"), 5);
    EXPECT_TRUE(body) << "still there before the step";
    step_frame();
    EXPECT_FALSE(body);
    EXPECT_EQ(spawned("GuardianDust"), 1);
    EXPECT_EQ(count("Monster destryed!"), 1);
}

TEST_F(Guarding, ItsHealthBarShowsItsHealth) {
    g->on_trigger_enter(sword());
    step_frame();
    // One blow costs 20: the full 100 falls to 80, and the frame copies it to the bar.
    EXPECT_EQ(g->healthBar->value, 80);
}

}  // namespace
}  // namespace saga
