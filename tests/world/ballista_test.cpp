/*
 * Checks the launch and the lifetime of a ballista's bolts, and the throw of a stone. A pointer
 * press or a direct `Fire()` makes a copy of the bolt template, and the launch can be read from
 * its body after a physics step. Gravity is switched off on the bodies, so the velocities hold
 * nothing but the launch.
 */
#include "world/ballista.h"
#include "world/throw_stone.h"
#include "world_fixture.h"

namespace saga {
namespace {

struct Ballista : WorldFixture {
    Ballista() {
        // The bolt: a body that gravity leaves alone, so its flight shows the launch only.
        Object* bolt = object("Bolt");
        bolt->set_active(false);
        add<RigidBody>(bolt)->set_gravity_scale(0);
        add<BalistaArrow>(bolt)->force = 4;
        Object* o = object("Ballista");
        add<BoxCollider>(o);
        ballista = add<FireBalista>(o);
        ballista->Arrow = {"Bolt", nullptr, bolt};
        ballista->SpearPosition = at("Muzzle", {2, 1, 0});
        ballista->SpearPosition->set_rotation(Quat::from_euler({0, 0, 90}));
    }
    // Null for no bolt and also for more than one, so a press that fired twice fails the test.
    Object* bolt() {
        auto found = spawned("Bolt");
        return found.size() == 1 ? found[0] : nullptr;
    }
    FireBalista* ballista = nullptr;
};

TEST_F(Ballista, PressShootsABoltFromTheMuzzleThatFliesAlongPlusXWhateverItsTurn) {
    frames(1);  // started: it answers the pointer
    game->pointer_down(&ballista->object());
    game->pointer_up(&ballista->object());
    Object* b = bolt();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->position(), Vec3(2, 1, 0));
    EXPECT_NEAR(b->right().y, 1, 1e-5);  // turned as the muzzle is
    frames(1, Game::physics_step);
    Vec2 v = b->get<RigidBody>()->velocity();
    EXPECT_NEAR(v.x, 4, 1e-4);
    EXPECT_NEAR(v.y, 0, 1e-4);
}

TEST_F(Ballista, BoltThatHitsNothingIsGoneAboutTwoSecondsAfterItWasFired) {
    ballista->Fire();
    EXPECT_NEAR(removal_time(bolt()), 2, 0.015f);
}

TEST_F(Ballista, BoltIsGoneShortlyAfterReachingATargetMarkerOnly) {
    ballista->Fire();
    Object* b = bolt();
    // About 0.83 s pass here, and the 0.5 s watched below end at 1.33 s. That is short of the
    // two-second lifetime, so a removal in that window could come only from the contacts.
    frames(50);
    b->get<BalistaArrow>()->on_trigger_enter(toucher("Enemy"));
    b->get<BalistaArrow>()->on_trigger_enter(toucher("Ground"));
    EXPECT_EQ(removal_time(b, 0.01f, 0.5f), -1);
    ballista->Fire();
    // The first bolt is still in flight, so `bolt()` would find two and return null; the newest is
    // taken instead.
    Object* next = spawned("Bolt").back();
    frames(1);
    next->get<BalistaArrow>()->on_trigger_enter(toucher("Monster Target"));
    EXPECT_NEAR(removal_time(next), 0.1f, 0.015f);
}

using Stone = WorldFixture;

TEST_F(Stone, IsThrownSidewaysByItsDirectionAndUpWhenItStarts) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "left");
        Object* o = object("Stone");
        auto* body = add<RigidBody>(o);
        body->set_gravity_scale(0);
        auto* stone = add<ThrowStone>(o);
        stone->rb = body;
        stone->isRhrownRight = right;
        stone->HitForce = 3;
        stone->JumpForce = 2;
        frames(1, Game::physics_step);
        EXPECT_NEAR(body->velocity().x, right ? 3 : -3, 1e-4);
        EXPECT_NEAR(body->velocity().y, 2, 1e-4);
    }
}

}  // namespace
}  // namespace saga
