/*
 * Runs ghosts, patrols, dragon fire and bats through simulated frames and checks where they move,
 * what they spawn and when they vanish. Each fixture builds its scene in its constructor, and
 * tests that loop over cases call reset() and build the scene again. Contacts are delivered by
 * handing on_trigger_enter a collider from touch(), which stands far off at (100, 100). Removal
 * shows only after a further frame, so tests hold an ObjectRef, which turns false once its object
 * is gone.
 */
#include "enemies/bats.h"
#include "enemies/dragon_fire.h"
#include "enemies/shootable_monster.h"
#include "enemies/spear_ghost.h"
#include "hero/ivor.h"
#include "platform/animator.h"
#include "ranged_fixture.h"

namespace saga {
namespace {

// The ghost stands at the origin with the hero 50 units to its right. Its spear is a real scene
// object with a body and a behaviour, so a throw yields a copy whose flight can be measured.
struct SpearGhosts : RangedFixture {
    SpearGhosts() {
        hero = at("Ivor", {50, 0, 0}, "Player");
        body = at("Ghost", {0, 0, 0});
        posed(body);
        g = add<GhostConroller>(body);
        g->AnimationTriggerName = "Appear";
        g->effect = templ("Effect");
        g->GhostSpeed = 1;
        g->ScaleX = 2;
        g->ScaleY = 3;
        g->ScaleZ = 1;
        // The spear kept out of sight in the scene, as the scenes hold it.
        Object* spear = at("GhostSpear", {0, -100, 0});
        // Without gravity the spear's velocity comes from the throw alone.
        add<RigidBody>(spear)->set_gravity_scale(0);
        add<TestSpearThrowwing>(spear)->ThrowPower = 3;
        // The source and its copies share one name, so being inactive is what lets thrown() tell
        // the source apart.
        spear->set_active(false);
        g->GhostSpear = TemplateRef{"GhostSpear", nullptr, spear};
    }
    // Returns the first spear in flight, or null if there is none. Skipping dying objects keeps
    // out a spear that is already on its way to removal.
    TestSpearThrowwing* thrown() {
        for (auto& o : game->objects())
            if (o->name == "GhostSpear" && o->active() && !o->dying()) return o->get<TestSpearThrowwing>();
        return nullptr;
    }
    Object* hero = nullptr;
    Object* body = nullptr;
    GhostConroller* g = nullptr;
};

TEST_F(SpearGhosts, ItAppearsByItsOwnTrigger) {
    game->frame(0.02f);
    EXPECT_TRUE(body->get<Animator>()->get_trigger("Appear"));
}

TEST_F(SpearGhosts, ItsSpearFliesTheWayItPatrolsForHalfASecond) {
    // Both turns use the same scene: removal_time runs the game until the first spear is gone, so
    // thrown() then finds the second one.
    for (bool rotated : {false, true}) {
        SCOPED_TRACE(rotated);
        g->Rotated = rotated;
        g->SpearThrow();
        TestSpearThrowwing* spear = thrown();
        ASSERT_TRUE(spear);
        EXPECT_EQ(spear->GC.get(), g);  // the thrower bound itself to the copy
        EXPECT_EQ(spear->object().position(), body->position());
        // The raw spear pointer must not be used after the removal below; the reference can still
        // be asked.
        ObjectRef ref(&spear->object());
        game->frame(Game::physics_step);
        EXPECT_EQ(spear->rb->velocity().x > 0, rotated);
        EXPECT_NE(spear->rb->velocity().x, 0);
        // One physics step has passed before removal_time starts counting, so it is added back to
        // reach the full half second.
        EXPECT_NEAR(removal_time(ref, 0.01f) + Game::physics_step, 0.5f, 0.015f);
    }
}

TEST_F(SpearGhosts, ASpearAskedToThrowAgainGetsOneMoreImpulse) {
    g->Rotated = true;
    g->SpearThrow();
    TestSpearThrowwing* spear = thrown();
    game->frame(Game::physics_step);
    // The velocity after one impulse is the unit of measure: an equal second impulse on the same
    // body must double it.
    float once = spear->rb->velocity().x;
    spear->ThrowSpear = true;
    game->frame(Game::physics_step);  // the request is met in this frame, the impulse in the next step
    game->frame(Game::physics_step);
    EXPECT_FALSE(spear->ThrowSpear);
    EXPECT_NEAR(spear->rb->velocity().x, 2 * once, 1e-4f);
}

TEST_F(SpearGhosts, ASpearThatMeetsTheHeroGoesAFifthOfASecondLater) {
    g->SpearThrow();
    TestSpearThrowwing* spear = thrown();
    game->frame(0.01f);
    ObjectRef ref(&spear->object());
    // The sword touch comes first to show that it does not end the spear; the fifth of a second
    // runs from the hero's touch.
    spear->on_trigger_enter(touch("Sword"));
    spear->on_trigger_enter(touch("Player"));
    EXPECT_NEAR(removal_time(ref), 0.2f, 0.015f);
}

TEST_F(SpearGhosts, SwordsSpearsAndTrapsEndIt) {
    for (const char* tag : {"Arrow", "Trap", "Sword", "Ground"}) {
        SCOPED_TRACE(tag);
        // Three of the four tags remove the ghost, so each turn needs a fresh one and a fresh
        // count of effects.
        game->reset();
        Object* ghost = at("Ghost", {0, 0, 0});
        auto* c = add<GhostConroller>(ghost);
        c->effect = templ("Effect");
        ObjectRef ref(ghost);
        c->on_trigger_enter(touch(tag));
        game->frame(0.01f);
        // "Ground" is the counterexample: the ghost must survive it and leave no effect.
        bool ends = std::string(tag) != "Ground";
        EXPECT_EQ(!ref, ends);
        EXPECT_EQ(spawned("Effect"), ends ? 1 : 0);
    }
}

// Both patrolling enemies face by mirroring on the two markers and glide the way they face.
struct Patrols : RangedFixture {};

TEST_F(Patrols, TheMarkersMirrorThePatrolAndTurnTheGlide) {
    for (const char* kind : {"ShootableMonster", "GhostConroller"}) {
        SCOPED_TRACE(kind);
        game->reset();
        at("Ivor", {50, 0, 0}, "Player");
        Object* body = at("Patrol", {0, 0, 0});
        posed(body);
        // These two pointers let the same checks serve both classes. `rotated` points into the
        // component, so each read sees its current value.
        Behaviour* patrol = nullptr;
        const bool* rotated = nullptr;
        if (std::string(kind) == "ShootableMonster") {
            auto* m = shooter(body);
            m->anim = body->get<Animator>();
            m->health = 10;
            m->Speed = 1;
            m->IsGhostMovable = true;
            m->ScaleX = 2;
            m->ScaleY = 3;
            // A mask has one bit per layer, at the layer's index: layer 3 would give 8.
            m->Player = LayerMask{1u << game->layer("Player")};
            patrol = m;
            rotated = &m->Rotated;
        } else {
            auto* m = add<GhostConroller>(body);
            m->GhostSpeed = 1;
            m->IsGhostMovable = true;
            m->ScaleX = 2;
            m->ScaleY = 3;
            patrol = m;
            rotated = &m->Rotated;
        }
        game->frame(0.1f);
        // Before any marker is met, a patrol glides left.
        EXPECT_LT(body->position().x, 0);

        patrol->on_trigger_enter(touch("MonsterRotationPoint"));
        EXPECT_TRUE(*rotated);
        // The mirrored scale comes from the Scale fields: ScaleX 2 becomes -2, while height and
        // depth keep their sign.
        EXPECT_EQ(body->local_scale(), Vec3(-2, 3, 1));
        float x = body->position().x;
        game->frame(0.1f);
        EXPECT_GT(body->position().x, x);

        patrol->on_trigger_enter(touch("MonsterRotationPointTwo"));
        EXPECT_FALSE(*rotated);
        EXPECT_EQ(body->local_scale(), Vec3(2, 3, 1));
        // Read anew after the turn, as the patrol turns where it stands and not at the origin.
        x = body->position().x;
        game->frame(0.1f);
        EXPECT_LT(body->position().x, x);
    }
}

// Fire from a dragon high on the left, flying 0.5 a step at a hero standing at (5, 0).
struct Fire : RangedFixture {
    Fire() { make(); }
    // Kept apart from the constructor so that a test can rebuild the scene after reset(), which
    // leaves these pointers aimed at objects that are gone.
    void make() {
        hero = at("Ivor", {5, 0, 0}, "Player");
        hero_ = add<ivor>(hero);
        Object* body = at("Fire", {0, 5, 0});
        fire = add<DragonFire>(body);
        fire->speed = 0.5f;
        fire->BackSpeed = 2;
        ref = body;
    }
    Object* hero = nullptr;
    ivor* hero_ = nullptr;
    DragonFire* fire = nullptr;
    ObjectRef ref;
};

TEST_F(Fire, ItHomesOnTheHeroAtItsSpeedPerStep) {
    frames(4, Game::physics_step);
    Vec3 p = fire->object().position();
    // Four steps of 0.5 make 2 units. The line from (0, 5) to (5, 0) holds x + y = 5, which the
    // next check uses.
    EXPECT_NEAR((p - Vec3(0, 5, 0)).length(), 2, 1e-4f);
    EXPECT_NEAR(p.x, 5 - p.y, 1e-4f);  // on the line to the hero
    hero->set_position({-5, 5, 0});
    frames(1, Game::physics_step);
    EXPECT_LT(fire->object().position().x, p.x);  // it follows the hero where it goes
}

TEST_F(Fire, TheUnblockingHeroAndTheGroundEndIt) {
    for (const char* tag : {"Player", "Ground"}) {
        SCOPED_TRACE(tag);
        game->reset();
        make();
        game->frame(0.01f);
        fire->on_trigger_enter(touch(tag));
        game->frame(0.01f);
        EXPECT_FALSE(ref);
    }
}

TEST_F(Fire, ItPassesABlockingHeroAndEndsOnTheGround) {
    hero_->isBlocking = true;
    // Sixteen steps of 0.5 give 8 units of flight, enough to cover the distance.
    frames(16, Game::physics_step);  // it has reached the hero, which is 7.07 away
    Collider& shield = *add<BoxCollider>(hero);
    // The contact is with a collider on the hero's own body, while he is blocking.
    fire->on_trigger_enter(shield);
    game->frame(0.01f);
    EXPECT_TRUE(ref);
    frames(4, Game::physics_step);
    Vec3 p = fire->object().position();
    EXPECT_GT(p.x, 5);  // on past the hero, the way it came
    EXPECT_LT(p.y, 0);
    fire->on_trigger_enter(touch("Ground"));
    game->frame(0.01f);
    EXPECT_FALSE(ref);
}

TEST_F(Fire, SentBackItDriftsRightByTime) {
    fire->back = true;
    frames(5, Game::physics_step);
    // BackSpeed is per second: 2 × 5 steps × 0.02 s = 0.2. The unchanged height shows that the
    // homing has ended.
    EXPECT_NEAR(fire->object().position().x, 0.2f, 1e-4f);
    EXPECT_EQ(fire->object().position().y, 5);
}

struct Flock : RangedFixture {};

TEST_F(Flock, BatsDriftRightEveryFrameAndShowTheirSecretToTheHero) {
    Object* bats = at("Bats", {0, 2, 0});
    auto* b = add<Bats>(bats);
    b->speed = 0.25f;
    b->hideBats = object("Secret");
    b->hideBats->set_active(false);
    frames(4, 0.5f);  // per frame, whatever its length
    // Four frames of 0.25 make 1; scaled by the 0.5 s frame length it would be 0.5. Quarters are
    // exact in floating point, so plain equality works.
    EXPECT_EQ(bats->position(), Vec3(1, 2, 0));
    b->on_trigger_enter(touch("Sword"));
    EXPECT_FALSE(b->hideBats->active());
    b->on_trigger_enter(touch("Player"));
    EXPECT_TRUE(b->hideBats->active());
}

}  // namespace
}  // namespace saga
