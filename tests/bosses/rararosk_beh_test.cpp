/*
 * Checks Ratatosk's jumps, shots and blows, both as a fighter and as an archer. Its body has no
 * gravity, so a velocity read after a physics step comes from its jumps alone and keeps its value
 * until a test clears it. The jump tests set the sight to 0 to stop it walking, and the others
 * place the hero by distance to choose between walking, shooting and striking.
 */
#include "bosses/rararosk_beh.h"
#include "boss_fixture.h"

namespace saga {

namespace {

struct Ratatosk : BossFixture {
    Ratatosk() { build(); }
    void build() {
        hero = at("Ivor", {30, 0, 0}, "Player");
        r = ratatosk(hero);
    }
    Vec2 velocity() const { return r->rb->velocity(); }
    Object* hero = nullptr;
    RararoskBeh* r = nullptr;
};

TEST_F(Ratatosk, ItsOneOffJumpsComeAtTheirThresholdsOnly) {
    struct Case {
        bool archer;
        float health, distance;
        float vx;  // facing right: the low-health jump goes back, the archer's ahead; 0: no jump
    };
    // Both limits exclude their edges: the jump back needs health below 300 and a distance below
    // 6, the archer's jump ahead a distance below 8. The last case meets both, so the sideways
    // speeds of -3 and 3 cancel to 0.
    for (Case c : {Case{false, 300, 5.9f, 0}, Case{false, 299, 6, 0}, Case{false, 299, 5.9f, -3},
                   Case{true, 1000, 8, 0}, Case{true, 1000, 7.9f, 3}, Case{true, 299, 5.9f, 0}}) {
        SCOPED_TRACE(testing::Message() << (c.archer ? "archer" : "fighter") << " at " << c.health << " health, "
                                        << c.distance << " away");
        game->reset();
        build();
        r->isFacedRight = true;
        // True means that the jump is still to come; making it sets the flag to false.
        r->jumped = true;
        r->jumped2 = true;
        r->heIsArcher = c.archer;
        r->health = c.health;
        // Behind it, so that it does not turn or walk while the jump is watched.
        hero->set_position({-c.distance, 0, 0});
        r->visibleZone = 0;
        step_frame();
        // A zero vx can also mean two jumps that cancel, so the archer at low health is counted as
        // jumping and the upward speed tells the difference.
        bool jumps = c.vx != 0 || (c.archer && c.health < 300);
        EXPECT_EQ(velocity().y > 0, jumps);
        EXPECT_NEAR(velocity().x, c.vx, 1e-4f);
    }
}

TEST_F(Ratatosk, EachOneOffJumpHappensOnceAndBothMayComeInOneStep) {
    r->isFacedRight = true;
    r->jumped = r->jumped2 = true;
    r->heIsArcher = true;
    r->health = 299;
    r->visibleZone = 0;
    hero->set_position({-5.9f, 0, 0});
    step_frame();
    // Each jump adds JumpForce, 5, so two in one step give 10.
    EXPECT_NEAR(velocity().y, 10, 1e-4f);
    EXPECT_NEAR(velocity().x, 0, 1e-4f);  // back and ahead cancel
    EXPECT_FALSE(r->jumped);
    EXPECT_FALSE(r->jumped2);
    // With the speed cleared and no gravity, any upward speed after the ten steps would be a
    // repeated jump.
    r->rb->set_velocity({0, 0});
    for (int i = 0; i < 10; ++i) step_frame();
    EXPECT_EQ(velocity().y, 0);
}

TEST_F(Ratatosk, ItsAnimatedJumpGoesUpAndAheadTheWayItFaces) {
    // The fixture leaves rb unset, so a frame runs first; the loop then sets the velocity through
    // it.
    step_frame();
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "facing right" : "facing left");
        r->rb->set_velocity({0, 0});
        r->isFacedRight = right;
        r->visibleZone = 0;
        r->RatatoskJumping();
        step_frame();
        EXPECT_GT(velocity().y, 0);
        EXPECT_GT(velocity().x * (right ? 1 : -1), 0);
        EXPECT_GT(velocity().y, std::abs(velocity().x)) << "the upward push is JumpForce, the larger";
    }
}

TEST_F(Ratatosk, TheArcherShootsWhereTheFighterStrikesFromAfar) {
    struct Case {
        bool archer;
        float distance;
        const char* pose;
        const char* line;
    };
    // At 5 the hero is inside the attack distance of 10 but outside the near one of 2, so the
    // archer shoots and the fighter uses Attack1. At 1.5 the archer strikes with Attack2 like a
    // fighter.
    for (Case c : {Case{true, 5, "Shoot", "Ratatosk ARCHER  shoots!"}, Case{false, 5, "Attack1", "Monster ready to attack!"},
                   Case{true, 1.5f, "Attack2", "Monster ready to attack!"}}) {
        SCOPED_TRACE(testing::Message() << (c.archer ? "archer" : "fighter") << " at " << c.distance);
        game->reset();
        build();
        // Two of the cases log the same line, so each must count its own.
        log.mark();
        r->heIsArcher = c.archer;
        hero->set_position({c.distance, 0, 0});
        step_frame();
        for (const char* p : {"Attack1", "Attack2", "Shoot"}) EXPECT_EQ(r->anim->get_bool(p), std::string(p) == c.pose) << p;
        EXPECT_EQ(count(c.line), 1);
        EXPECT_TRUE(r->readyToAttack);
        EXPECT_EQ(r->object().position().x, 0);
    }
}

TEST_F(Ratatosk, ItsArrowsFlyTheWayItFaces) {
    // One shot to the right and two to the left, so swapped arrows would give the wrong counts.
    r->isFacedRight = true;
    r->shoot();
    r->isFacedRight = false;
    r->shoot();
    r->shoot();
    EXPECT_EQ(spawned("ArrowRight"), 1);
    EXPECT_EQ(spawned("ArrowLeft"), 2);
}

TEST_F(Ratatosk, ASwordBlowHaltsItsNextStepOnly) {
    // At 15 the hero is within the sight of 20 and beyond the attack distance of 10, so it walks.
    hero->set_position({15, 0, 0});
    frames(5);
    ASSERT_TRUE(r->isFacedRight);
    r->on_trigger_enter(sword());
    EXPECT_EQ(r->speed, 0);
    EXPECT_TRUE(r->anim->get_trigger("Damaged"));
    EXPECT_EQ(r->health, 980);
    EXPECT_EQ(spawned("Blood"), 1);
    EXPECT_EQ(r->Hit->plays(), 1);
    EXPECT_EQ(count("Monster damaged!"), 1);
    float x = r->object().position().x;
    frames(1);
    EXPECT_EQ(r->object().position().x, x);
    frames(1);
    // The zero speed lasts for one frame; the next walks on at defSpeed, 0.1.
    EXPECT_NEAR(r->object().position().x, x + 0.1f, 1e-4f);
}

}  // namespace
}  // namespace saga
