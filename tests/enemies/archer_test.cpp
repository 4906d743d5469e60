/*
 * Steps an archer through physics while the hero is moved by hand, and checks its flags,
 * animation, position, arrows and log lines. The fixture sets up the references and distances
 * itself, so a test only has to place the hero or call a trigger or fire method. Some results of
 * one step, such as the speed and the near flag, take effect in the next, so the exact number of
 * steps matters.
 */
#include "enemies/archer.h"
#include "platform/animator.h"

#include "ranged_fixture.h"

namespace saga {
namespace {

// An archer at the origin that sees 10 units, shoots within 6 and strikes within 2. It faces
// left at first (its flag says so), so a hero on its right turns it round once.
struct Archers : RangedFixture {
    Archers() {
        body = at("Archer", {0, 0, 0});
        // Far beyond the sight of 10, so the archer has nothing to react to until a test moves the
        // hero.
        hero = at("Ivor", {50, 0, 0}, "Player");
        a = add<Archer>(body);
        anim = posed(body);
        a->anim = anim;
        a->thisObject = body;
        a->target = hero;
        a->healthBar = slider();
        a->visibleZone = 10;
        a->attackDistance = 6;
        a->NearAttackDistance = 2;
        a->defSpeed = 0.1f;
        a->health = 40;
        a->timeToDestroy = 1;
        a->BlackExplore = templ("BlackExplore");
        a->hitFlash = object("Flash");
        a->hitFlash->set_active(false);
        a->arrowPoint = body;
        // The two templates have different names so that shots() can tell the directions apart.
        a->arrow = templ("ArrowRight");
        a->arrowLeft = templ("ArrowLeft");
    }
    void steps(int n) { frames(n, Game::physics_step); }  // one physics step a frame
    Object* body = nullptr;
    Object* hero = nullptr;
    Archer* a = nullptr;
    Animator* anim = nullptr;
};

TEST_F(Archers, AHeroSteppingIntoTheNearReachMeetsTheBowOneStepMore) {
    hero->set_position({4, 0, 0});
    steps(1);
    EXPECT_TRUE(anim->get_bool("Attack1"));
    EXPECT_TRUE(a->isAttacking);
    EXPECT_FALSE(a->NearAttack);

    // Distance 1 is within the near reach of 2, but this step still chooses its attack by the near
    // flag from the step before, which is false.
    hero->set_position({1, 0, 0});
    steps(1);  // the near flag is measured after the attacks
    EXPECT_TRUE(anim->get_bool("Attack1"));
    EXPECT_FALSE(anim->get_bool("Attack2"));
    EXPECT_TRUE(a->NearAttack);

    steps(1);
    EXPECT_FALSE(anim->get_bool("Attack1"));
    EXPECT_TRUE(anim->get_bool("Attack2"));
    EXPECT_EQ(a->speed, 0);
    // The line is written at each of the three steps, not once per attack.
    EXPECT_EQ(count("Monster ready to attack!"), 3);
}

TEST_F(Archers, ItTurnsToASeenHeroAndWalksTheWayItFaces) {
    hero->set_position({8, 0, 0});
    steps(1);  // turned to the hero; the step move used the speed of the step before: none
    EXPECT_TRUE(a->isFacedRight);
    EXPECT_LT(body->right().x, 0);
    EXPECT_EQ(body->position().x, 0);
    EXPECT_TRUE(anim->get_bool("Run"));
    steps(2);
    // Two steps of 0.1: the speed is a distance per step, not per second.
    EXPECT_NEAR(body->position().x, 0.2f, 1e-5f);
    EXPECT_EQ(count("Player detected - start moving"), 3);

    hero->set_position({-8, 0, 0});
    // The turn comes before the move and the speed is already set, so both steps go left: 0.2 - 2
    // * 0.1 = 0.
    steps(2);  // turned back: walks left
    EXPECT_FALSE(a->isFacedRight);
    EXPECT_NEAR(body->position().x, 0, 1e-5f);
}

TEST_F(Archers, OnTheEdgeOfSightItStaysIdle) {
    const struct {
        float hero_x;
        bool seen;
    } cases[] = {{10, false}, {9.99f, true}, {-10, false}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "hero at " << c.hero_x);
        // The flag starts as the opposite of the expected value, so the step has to write it to
        // pass.
        a->playerDetected = !c.seen;
        hero->set_position({c.hero_x, 0, 0});
        steps(1);
        EXPECT_EQ(a->playerDetected, c.seen);
        EXPECT_EQ(anim->get_bool("Idle"), !c.seen);
        EXPECT_EQ(anim->get_bool("Run"), c.seen);
    }
}

TEST_F(Archers, WalkingOutOfBothReachesEndsTheAttack) {
    hero->set_position({4, 0, 0});
    steps(1);
    // Past the shooting reach of 6 but inside the sight of 10, so the chase resumes once the
    // attack ends.
    hero->set_position({8, 0, 0});
    steps(1);
    EXPECT_FALSE(a->isAttacking);
    EXPECT_FALSE(a->readyToAttack);
    EXPECT_FALSE(anim->get_bool("Attack1"));
    steps(1);
    EXPECT_EQ(a->speed, a->defSpeed);  // walking again
}

TEST_F(Archers, ArrowsLeaveTheWayItFaces) {
    a->ArrowFire();
    // Only the flag changes, not the body's rotation: the flag alone picks the template.
    a->isFacedRight = true;
    a->ArrowFire();
    a->ArrowFire();
    EXPECT_EQ(shots("ArrowLeft"), 1);
    EXPECT_EQ(shots("ArrowRight"), 2);
}

TEST_F(Archers, ASwordHitsItForTwentyAndFlashes) {
    a->on_trigger_enter(touch("Sword"));
    EXPECT_EQ(a->health, 20);
    EXPECT_TRUE(a->hitFlash->active());
    EXPECT_EQ(count("Monster damaged!"), 1);
    a->on_trigger_enter(touch("Arrow"));
    EXPECT_EQ(a->health, 20);
}

TEST_F(Archers, DeadItGoesOnActingUntilItIsRemovedWithOneExplosion) {
    // An ObjectRef turns false when its object goes, which the raw body pointer cannot show.
    ObjectRef ref(body);
    a->health = 0;
    hero->set_position({8, 0, 0});
    steps(10);
    EXPECT_TRUE(ref);
    EXPECT_GT(body->position().x, 0);  // still walking
    EXPECT_EQ(shots("BlackExplore"), 1);
    EXPECT_EQ(count("Monster destryed!"), 0);
    // The ten steps above already took 0.2 s of the one-second delay, so that time is added back.
    EXPECT_NEAR(removal_time(ref, Game::physics_step) + 0.2f, 1, 0.03f);
}

TEST_F(Archers, ATrapEndsItHalfASecondLater) {
    steps(1);
    ObjectRef ref(body);
    // A trap uses its own half second, although timeToDestroy is 1.
    a->on_trigger_enter(touch("Trap"));
    EXPECT_EQ(shots("BlackExplore"), 1);
    EXPECT_NEAR(removal_time(ref), 0.5f, 0.015f);
}

}  // namespace
}  // namespace saga
