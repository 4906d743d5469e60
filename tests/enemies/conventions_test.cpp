#include "enemies/conventions.h"

#include "enemy_fixture.h"
#include "probe_walker.h"

namespace saga {
namespace {

TEST(SightAndReach, EachLimitDecidesAsTheWalkersDo) {
    // At exactly the sight radius the hero is not seen, whatever was seen before.
    const struct {
        float distance;
        bool before;
        bool seen;
    } sight[] = {{9.99f, false, true}, {10, false, false}, {10, true, false}, {10.01f, true, false}, {0, false, true}};
    for (auto c : sight) {
        bool detected = c.before;
        update_sight(c.distance, 10, detected);
        EXPECT_EQ(detected, c.seen) << "distance " << c.distance << ", seen before " << c.before;
    }
    // At exactly the reach the flag keeps its value and no attack setup is due.
    const struct {
        float distance;
        bool before;
        bool due;
        bool in_reach;
    } reach[] = {{1.99f, false, true, true}, {2, false, false, false}, {2, true, false, true}, {2.01f, true, false, false}};
    for (auto c : reach) {
        bool in_reach = c.before;
        EXPECT_EQ(update_reach(c.distance, 2, in_reach), c.due) << "distance " << c.distance;
        EXPECT_EQ(in_reach, c.in_reach) << "distance " << c.distance << ", in reach before " << c.before;
    }
}

struct Conventions : EnemyFixture {};

TEST_F(Conventions, LocalRightTestFollowsTheHalfTurn) {
    Object* enemy = at("Enemy", {0, 0, 0});
    EXPECT_TRUE(on_local_right(*enemy, {1, 0, 0}));
    EXPECT_FALSE(on_local_right(*enemy, {0, 5, 0}));  // straight above is not to the right
    EXPECT_FALSE(on_local_right(*enemy, {-1, 0, 0}));
    half_turn(*enemy);
    EXPECT_FALSE(on_local_right(*enemy, {1, 0, 0}));
    EXPECT_TRUE(on_local_right(*enemy, {-1, 0, 0}));
    half_turn(*enemy);
    EXPECT_TRUE(on_local_right(*enemy, {1, 0, 0}));
}

TEST_F(Conventions, MovesSetThePositionByTheirOwnRules) {
    Object* enemy = at("Enemy", {1, 2, 3});
    step_move(*enemy, 0.5f, true);
    EXPECT_EQ(enemy->position(), Vec3(1.5f, 2, 0));
    step_move(*enemy, 0.5f, false);
    step_move(*enemy, 0.5f, false);
    EXPECT_EQ(enemy->position(), Vec3(0.5f, 2, 0));

    // A glide follows the object's own right axis, so a turned enemy glides the other way.
    enemy->set_position({0, 0, 0});
    glide_move(*enemy, 0.25f, true);
    EXPECT_NEAR(enemy->position().x, 0.25f, 1e-5f);
    half_turn(*enemy);
    glide_move(*enemy, 0.25f, true);
    EXPECT_NEAR(enemy->position().x, 0, 1e-5f);
    glide_move(*enemy, 5, false);  // never more than the one unit ahead
    EXPECT_NEAR(enemy->position().x, 1, 1e-5f);

    enemy->set_position({0, 0, 4});
    approach(*enemy, {3, 4, 9}, 2.5f);
    EXPECT_NEAR(enemy->position().x, 1.5f, 1e-5f);
    EXPECT_NEAR(enemy->position().y, 2, 1e-5f);
    EXPECT_EQ(enemy->position().z, 0);
    approach(*enemy, {3, 4, 9}, 100);
    EXPECT_EQ(enemy->position(), Vec3(3, 4, 0));
}

TEST_F(Conventions, ADazeCountsDownAndThenLetsGo) {
    float left = 0.25f;
    EXPECT_TRUE(daze_frame(left, 0.1f));
    EXPECT_TRUE(daze_frame(left, 0.1f));
    EXPECT_TRUE(daze_frame(left, 0.1f));
    EXPECT_FALSE(daze_frame(left, 0.1f));
    EXPECT_LE(left, 0);
}

// A walker with the hero on its right, stepping every physics step.
struct WalkerTest : WalkerFixture {
    WalkerTest() {
        hero = at("Ivor", {10, 0, 0}, "Player");
        walker = walker_after(hero);
        walker->speed = 0.125f;  // exact in binary, so distances below are exact too
    }
    Object* hero = nullptr;
    ProbeWalker* walker = nullptr;
};

TEST_F(WalkerTest, SeesTheHeroOnlyInsideTheSightRadius) {
    game->frame(0.02f);
    EXPECT_FALSE(walker->playerDetected);
    EXPECT_EQ(walker->object().position().x, 0);  // exactly at the sight radius: not seen
    hero->set_position({9.99f, 0, 0});
    game->frame(0.02f);
    EXPECT_TRUE(walker->playerDetected);
    EXPECT_GT(walker->object().position().x, 0);
    EXPECT_EQ(count(enemy_texts::ReadyToAttack), 0);
}

TEST_F(WalkerTest, AtExactlyTheReachKeepsWhatItHad) {
    hero->set_position({1, 0, 0});
    game->frame(0.02f);
    EXPECT_TRUE(walker->readyToAttack);
    EXPECT_EQ(count(enemy_texts::ReadyToAttack), 1);
    hero->set_position({2, 0, 0});  // exactly the reach
    game->frame(0.02f);
    EXPECT_TRUE(walker->readyToAttack);
    EXPECT_EQ(count(enemy_texts::ReadyToAttack), 1);  // the setup ran no more
    EXPECT_EQ(walker->object().position().x, 0);
    hero->set_position({2.5f, 0, 0});
    game->frame(0.02f);
    EXPECT_FALSE(walker->readyToAttack);
    ASSERT_EQ(walker->object().position().x, 0.125f);
    hero->set_position({2.125f, 0, 0});
    game->frame(0.02f);
    EXPECT_FALSE(walker->readyToAttack);  // and from out of reach it stays out
}

TEST_F(WalkerTest, TheSliderShowsTheHealthAtEveryStep) {
    walker->health = 35;
    game->frame(0.02f);
    EXPECT_FLOAT_EQ(walker->healthBar->value, 35);
}

}  // namespace
}  // namespace saga
