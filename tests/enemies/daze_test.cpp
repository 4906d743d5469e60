/*
 * Hits two kinds of enemy while they walk and measures, in fixed frames, how long they stand and
 * when they move again. Each fixture builds an enemy moving left and runs one frame before the
 * test body. Damage goes in by a direct takeDamage call between frames, and the frames after it
 * count the daze down.
 */
#include "enemies/enemy.h"
#include "enemy_fixture.h"

namespace saga {
namespace {

// An enemy walking left at 2 units a second, dazed for half a second by each hit.
struct EnemyDaze : EnemyFixture {
    EnemyDaze() {
        body = at("Enemy", {0, 0, 0});
        enemy = add<Enemy>(body);
        enemy->eHealth = 100;
        enemy->eSpeed = 2;
        enemy->startDazedTime = 0.5f;
        enemy->bloodEffect = templ("Blood");
        game->frame(0.1f);
        // Marked after the setup frame, so count() sees only the lines a test causes.
        log.mark();
    }
    float x() const { return body->position().x; }
    Object* body = nullptr;
    Enemy* enemy = nullptr;
};

TEST_F(EnemyDaze, WalksToItsOwnLeft) {
    float before = x();
    game->frame(0.1f);
    EXPECT_NEAR(x(), before - 0.2f, 1e-4f);
}

TEST_F(EnemyDaze, StandsForTheDazeThenWalksOnAtItsFormerSpeed) {
    enemy->takeDamage(10);
    EXPECT_EQ(enemy->eHealth, 90);
    float before = x();
    frames(5, 0.1f);
    EXPECT_NEAR(x(), before, 1e-4f);
    EXPECT_FLOAT_EQ(enemy->eSpeed, 0);
    // The five frames above use up the 0.5 s; two more absorb float rounding and the frame that
    // restores the speed.
    frames(2, 0.1f);  // the daze is over
    before = x();
    game->frame(0.1f);
    EXPECT_FLOAT_EQ(enemy->eSpeed, 2);
    EXPECT_NEAR(x(), before - 0.2f, 1e-4f);
}

TEST_F(EnemyDaze, AHitDuringTheDazeLengthensItAndKeepsTheWalkingSpeed) {
    enemy->takeDamage(1);
    frames(3, 0.1f);
    // This lands at 0.3 s, with about 0.2 s left, so five still frames after it show the daze
    // starting over. It also lands while eSpeed is 0, so the speed to restore must not be taken
    // from eSpeed here.
    enemy->takeDamage(1);
    float before = x();
    frames(5, 0.1f);
    EXPECT_NEAR(x(), before, 1e-4f);
    frames(2, 0.1f);
    EXPECT_FLOAT_EQ(enemy->eSpeed, 2);
}

TEST_F(EnemyDaze, ANoDamageHitStillDazesBleedsAndLogs) {
    enemy->takeDamage(0);
    EXPECT_EQ(enemy->eHealth, 100);
    EXPECT_FLOAT_EQ(enemy->dazedTime, 0.5f);
    EXPECT_EQ(spawned("Blood"), 1);
    EXPECT_EQ(count("take damage works"), 1);
}

TEST_F(EnemyDaze, GoesAtTheEndOfTheFrameItsHealthRunsOut) {
    ObjectRef ref(body);
    enemy->takeDamage(100);
    game->frame(0.1f);
    EXPECT_FALSE(ref);
}

// A patrolling shooter gliding left at 1 unit a second, dazed for 0.3 s by a swing.
struct ShooterDaze : EnemyFixture {
    ShooterDaze() {
        body = at("Shooter", {0, 0, 0});
        m = shooter(body);
        m->health = 10;
        m->IsGhostMovable = true;
        m->Speed = 1;
        m->startDazedTime = 0.3f;
        game->frame(0.02f);
    }
    Object* body = nullptr;
    ShootableMonster* m = nullptr;
};

TEST_F(ShooterDaze, ASwingHaltsThePatrolForTheDazeAndStopsTheShots) {
    float before = body->position().x;
    game->frame(0.1f);
    EXPECT_LT(body->position().x, before);
    m->takeDamage(3);
    EXPECT_EQ(m->health, 7);
    EXPECT_FALSE(m->notUnderAttack);
    before = body->position().x;
    // Two frames make 0.2 s of the 0.3 s daze; the next three reach 0.5 s, past its end.
    frames(2, 0.1f);
    EXPECT_NEAR(body->position().x, before, 1e-4f);
    frames(3, 0.1f);
    before = body->position().x;
    game->frame(0.1f);
    EXPECT_NEAR(body->position().x, before - 0.1f, 1e-3f);  // patrolling again
    EXPECT_FALSE(m->notUnderAttack);                        // shots wait for the scene
    m->NotUnderAttack();
    EXPECT_TRUE(m->notUnderAttack);
}

}  // namespace
}  // namespace saga
