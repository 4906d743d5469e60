/*
 * Checks when a stationary or patrolling shooter fires, holds its fire, turns and halts. The hero
 * starts far outside the search box, and a test moves it in or out to switch the shooter between
 * attacking and patrolling. The fixture runs no frame, so the clock and the shooter start together
 * in each test, which the shot counts depend on. Markers are delivered by calling on_trigger_enter
 * directly.
 */
#include "enemies/shootable_monster.h"

#include "enemy_fixture.h"

namespace saga {
namespace {

// A shooter at the origin looking for the hero in a 4 x 2 box around itself, firing every 2 s.
struct Shooter : EnemyFixture {
    Shooter() {
        body = at("Shooter", {0, 0, 0});
        m = shooter(body);
        m->health = 10;
        m->RangeX = 4;
        m->RangeY = 2;
        m->fireRate = 2;
        m->bullet = templ("Bullet");
        m->ScaleX = 2;
        m->ScaleY = 3;
        m->ScaleZ = 1;
        m->Speed = 1;
        int layer = game->layer("Player");
        m->Player = LayerMask{1u << layer};
        hero = at("Ivor", {50, 0, 0}, "Player");
        // The shooter looks for the hero by layer, so the hero needs the layer named in the mask
        // and a collider to be found by; the tag alone would not do.
        hero->set_layer(layer);
        add<BoxCollider>(hero);
    }
    Collider& marker(const char* tag) { return *add<BoxCollider>(at("Marker", {0, 0, 0}, tag)); }
    Object* body = nullptr;
    Object* hero = nullptr;
    ShootableMonster* m = nullptr;
};

TEST_F(Shooter, ShootsAtMostOncePerRateWhileTheHeroIsInItsBox) {
    hero->set_position({1, 0, 0});
    game->frame(0.02f);  // its first frame: the clock has not passed the time it started at
    EXPECT_TRUE(m->playerChecked);
    EXPECT_TRUE(m->anim->get_bool("Shoot"));
    EXPECT_EQ(spawned("Bullet"), 0);
    game->frame(0.02f);
    EXPECT_EQ(spawned("Bullet"), 1);
    // The 99 frames last 1.98 s, just short of the rate of 2 s, so no second bullet may appear.
    // Two more frames bring it to 2.02 s and exactly one is due.
    frames(99, 0.02f);  // two seconds after the first shot, not later
    EXPECT_EQ(spawned("Bullet"), 1);
    frames(2, 0.02f);
    EXPECT_EQ(spawned("Bullet"), 2);

    hero->set_position({50, 0, 0});
    // Four seconds, long enough for two more shots if the empty box did not stop them.
    frames(200, 0.02f);
    EXPECT_EQ(spawned("Bullet"), 2);
    EXPECT_FALSE(m->anim->get_bool("Shoot"));
}

// The 300 frames after the blow last 6 s, three times the rate, without a shot. Once released the
// shooter fires within two frames, and just once: shots missed while holding are not made up for.
TEST_F(Shooter, AfterASwingItHoldsItsFireUntilTheSceneAllowsIt) {
    hero->set_position({1, 0, 0});
    frames(10, 0.02f);
    m->takeDamage(1);
    int before = spawned("Bullet");
    frames(300, 0.02f);
    EXPECT_EQ(spawned("Bullet"), before);
    m->NotUnderAttack();
    frames(2, 0.02f);
    EXPECT_EQ(spawned("Bullet"), before + 1);
}

// The marker writes the scale from ScaleX, ScaleY and ScaleZ and not from the body's current
// scale, so the first one already gives -2, 3, 1. The direction of the glide follows Rotated from
// the next frame on.
TEST_F(Shooter, TurnMarkersMirrorThePatrol) {
    m->IsGhostMovable = true;
    game->frame(0.1f);
    EXPECT_LT(body->position().x, 0);  // not rotated: glides left

    m->on_trigger_enter(marker("MonsterRotationPoint"));
    EXPECT_TRUE(m->Rotated);
    EXPECT_EQ(body->local_scale(), Vec3(-2, 3, 1));
    float x = body->position().x;
    game->frame(0.1f);
    EXPECT_GT(body->position().x, x);

    m->on_trigger_enter(marker("MonsterRotationPointTwo"));
    EXPECT_FALSE(m->Rotated);
    EXPECT_EQ(body->local_scale(), Vec3(2, 3, 1));
    x = body->position().x;
    game->frame(0.1f);
    EXPECT_LT(body->position().x, x);
}

// Tests two separate reasons to stand still. In the first half the hero in the box holds the
// shooter at x = 0; in the second the box is empty, so StopAfterDeath alone has to keep it there.
TEST_F(Shooter, HaltsWhileTheHeroIsInItsBoxAndAfterDeathIsStopped) {
    m->IsGhostMovable = true;
    hero->set_position({1, 0, 0});
    frames(5, 0.02f);
    EXPECT_EQ(body->position().x, 0);
    hero->set_position({50, 0, 0});
    m->StopAfterDeath();
    frames(5, 0.02f);
    EXPECT_EQ(body->position().x, 0);
}

}  // namespace
}  // namespace saga
