#include "enemy_fixture.h"
#include "probe_walker.h"

namespace saga {
namespace {

// A walker with loot, chasing a hero on its right, at 0 health from the start.
struct Dying : WalkerFixture {
    Dying() { build(); }
    // Kept apart from the constructor so that a test can call it again after game->reset(), which
    // leaves hero, walker and ref to be set anew.
    void build() {
        hero = at("Ivor", {5, 0, 0}, "Player");
        walker = walker_after(hero);
        walker->health = 0;
        walker->timeToDestroy = 1;
        ref = &walker->object();
    }
    Object* hero = nullptr;
    ProbeWalker* walker = nullptr;
    ObjectRef ref;
};

// The loot drops once; the death line is written at every physics step of the dying, as the
// walkers' other per-step lines are.
TEST_F(Dying, LootComesOnceAndTheDeathLineAtEveryStepAtAnyFrameRate) {
    for (float dt : {0.1f, 1 / 30.f, 1 / 60.f, 1 / 144.f}) {
        SCOPED_TRACE(testing::Message() << "frames of " << dt << " s");
        game->reset();
        build();
        log.mark();
        float t = removal_time(ref, dt);
        EXPECT_NEAR(t, 1, 0.1f);
        EXPECT_EQ(spawned("Coin"), 1);
        EXPECT_EQ(count("Monster destryed!"), game->physics_steps());
        EXPECT_GE(game->physics_steps(), 45);
    }
}

TEST_F(Dying, KeepsActingAndRepeatsItsDeathActionsUntilRemoved) {
    game->frame(0.02f);
    EXPECT_EQ(walker->anim->state(), "Dead");
    walker->anim->controller = animated(object("Fresh"))->controller;  // back to Idle
    float x = walker->object().position().x;
    game->frame(0.02f);
    EXPECT_EQ(walker->anim->state(), "Dead");  // the trigger is set again at every step
    EXPECT_GT(walker->object().position().x, x);  // and it still walks toward the hero
    EXPECT_EQ(spawned("Coin"), 1);
    EXPECT_EQ(count("Monster destryed!"), game->physics_steps());
}

TEST_F(Dying, GoesTheDelayAfterItsFirstDyingStepEvenIfTheDelayGrows) {
    game->frame(0.02f);  // first dying step: removal asked for 1 s later
    walker->timeToDestroy = 5;
    // Later steps ask for 5 s, yet about 0.98 s remains from the first request.
    float t = removal_time(ref, 0.02f);
    EXPECT_NEAR(t + 0.02f, 1, 0.05f);
}

TEST_F(Dying, AShorterDelayAskedLaterWins) {
    game->frame(0.02f);
    walker->timeToDestroy = 0.2f;
    float t = removal_time(ref, 0.02f);
    EXPECT_NEAR(t, 0.2f, 0.05f);
}

TEST_F(Dying, ATrapWhileDyingShowsNoSecondEffectAndDropsNoSecondLoot) {
    game->frame(0.02f);
    Object* trap = at("Trap", {0, 0, 0}, "Trap");
    auto* box = add<BoxCollider>(trap);
    // The handler is called directly, twice, to stand for two contacts. The trap's 0.5 s beats the
    // roughly 0.98 s still left from the first dying step.
    walker->on_trigger_enter(*box);
    walker->on_trigger_enter(*box);
    EXPECT_EQ(spawned("BlackExplore"), 1);
    EXPECT_EQ(spawned("Coin"), 1);
    EXPECT_NEAR(removal_time(ref, 0.02f), 0.5f, 0.05f);
}

TEST_F(Dying, AShootingMonsterShowsItsDeathAndGoesAfterItsDelay) {
    Object* body = at("Shooter", {0, 0, 0});
    auto* m = shooter(body);
    m->health = 0;
    m->timeToDestroy = 0.5f;
    // From here this name hides the fixture's shooter(), so the monster has to be built before it.
    ObjectRef shooter(body);
    game->frame(0.02f);
    EXPECT_TRUE(m->anim->get_bool("Dead 1"));
    EXPECT_NEAR(removal_time(shooter, 0.02f) + 0.02f, 0.5f, 0.05f);
}

}  // namespace
}  // namespace saga
