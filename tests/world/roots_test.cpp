/*
 * Drives the root trap and the root obstacle frame by frame, handing them colliders through their
 * trigger handlers, and checks the hits, sounds and spawned copies that follow. The trap tests
 * turn elapsed time into frame numbers, so a two-second cooldown shows as a gap of 128 frames. One
 * trap test leaves the contact to the physics step instead. The obstacle test counts sword cuts
 * against Lives.
 */
#include "world/roots.h"
#include "world_fixture.h"

namespace saga {
namespace {

// A power of two is exact in binary floating point, so summing frames adds no rounding error that
// could shift a hit by one frame.
constexpr float frame_time = 1 / 64.f;  // 128 frames make the two seconds exactly

struct Roots : WorldFixture {
    Roots() {
        trap = add<RootTrap>(object("Roots"));
        trap->Ivor = hero;
        trap->DamageSound = sound("Crunch");
        game->frame(frame_time);  // started: a cooldown of one frame
    }
    // The frames, counted from now, in which the hero was hit, over `n` frames.
    std::vector<int> hit_frames(int n) {
        std::vector<int> at;
        for (int i = 1; i <= n; ++i) {
            int before = hero->hits;
            game->frame(frame_time);
            // Two hits within one frame would still give a single entry.
            if (hero->hits > before) at.push_back(i);
        }
        return at;
    }
    void enter() { trap->on_trigger_enter(hero_collider()); }
    void leave() { trap->on_trigger_exit(hero_collider()); }
    RootTrap* trap = nullptr;
};

TEST_F(Roots, HeroWhoStaysIsHitInTheNextFrameAndThenEveryTwoSeconds) {
    // Uses up the one-frame cooldown left by the constructor; without it the first hit would not
    // fall in frame 1.
    frames(1, frame_time);
    enter();
    EXPECT_EQ(hit_frames(300), (std::vector<int>{1, 129, 257}));
    EXPECT_EQ(trap->DamageSound->plays(), 3);
}

TEST_F(Roots, OnlyTheHeroIsHeld) {
    frames(1, frame_time);
    trap->on_trigger_enter(toucher("Player"));  // the tag without the hero's unit
    trap->on_trigger_enter(toucher("Enemy"));
    EXPECT_FALSE(trap->InTrap);
    EXPECT_TRUE(hit_frames(300).empty());
}

TEST_F(Roots, LeavingStopsTheHits) {
    frames(1, frame_time);
    enter();
    // Takes the first hit, so the hero leaves with the cooldown running.
    hit_frames(1);
    leave();
    EXPECT_TRUE(hit_frames(300).empty());
}

TEST_F(Roots, HeroWhoComesBackDuringTheCooldownIsHitWhenItEnds) {
    frames(1, frame_time);
    enter();
    hit_frames(1);
    leave();
    frames(50, frame_time);
    enter();  // 51 frames after the hit: still cooling down
    // 50 frames away plus 78 make the 128 of the cooldown, so coming back does not restart it; 78
    // + 128 = 206.
    EXPECT_EQ(hit_frames(250), (std::vector<int>{78, 206}));
}

using RootsAtStart = WorldFixture;

TEST_F(RootsAtStart, HeroStandingInTheRootsAsTheSceneStartsIsHitAfterTheFirstFrame) {
    Object* roots = object("Roots");
    add<BoxCollider>(roots)->set_trigger(true);
    auto* trap = add<RootTrap>(roots);
    trap->Ivor = hero;
    trap->DamageSound = sound("Crunch");
    // Called only to give the hero a collider, which the physics step needs to find the contact.
    hero_collider();
    game->frame(Game::physics_step);  // the contact begins while the first frame's cooldown runs
    EXPECT_TRUE(trap->InTrap);
    EXPECT_EQ(hero->hits, 0);
    game->frame(Game::physics_step);
    EXPECT_EQ(hero->hits, 1);
}

// ---------------------------------------------------------------- roots across the way

struct Obstacle : WorldFixture {
    Root_Obstacle* make(int lives) {
        Object* o = at("Obstacle", {3, 0, 0});
        add<RigidBody>(o)->set_body_type(BodyType::Kinematic);
        add<SoundSource>(o);
        auto* r = add<Root_Obstacle>(o);
        r->Lives = lives;
        r->ThisBarrel = at("Middle", {3, 1, 0});
        r->timeToDestroy = 0.5f;
        r->Part = templ("Chips");
        r->DeathEffect = templ("Splinters");
        // The obstacle has to run a frame before it is cut: the test reads rb and AudioS, which
        // are not set here.
        game->frame(frame_time);
        return r;
    }
};

TEST_F(Obstacle, BreaksOnTheCutAfterItsLives) {
    for (int lives : {0, 2}) {
        SCOPED_TRACE(testing::Message() << lives << " lives");
        // spawned() searches the whole scene, so chips from the previous pass would spoil the
        // counts.
        game->reset();
        Root_Obstacle* r = make(lives);
        EXPECT_EQ(r->rb.get(), r->object().get<RigidBody>());
        r->on_trigger_enter(toucher("Player"));
        r->on_trigger_enter(toucher("Arrow"));
        EXPECT_TRUE(spawned("Chips").empty());
        // With 2 lives, cuts 1 and 2 only chip it and the third breaks it; with 0 the loop is
        // skipped and the first cut breaks it.
        for (int cut = 1; cut <= lives; ++cut) {
            r->on_trigger_enter(toucher("Sword"));
            EXPECT_EQ(spawned("Chips").size(), static_cast<std::size_t>(cut));
            EXPECT_FALSE(r->object().destroy_pending());
        }
        EXPECT_TRUE(spawned("Splinters").empty());
        r->on_trigger_enter(toucher("Sword"));
        EXPECT_EQ(spawned("Chips").size(), static_cast<std::size_t>(lives + 1));
        ASSERT_EQ(spawned("Splinters").size(), 1u);
        // The splinters appear at ThisBarrel, one unit above the obstacle's own position.
        EXPECT_EQ(spawned("Splinters")[0]->position(), Vec3(3, 1, 0));
        EXPECT_EQ(r->AudioS->plays(), lives + 1);
        EXPECT_NEAR(removal_time(&r->object()), 0.5f, 0.015f);
    }
}

}  // namespace
}  // namespace saga
