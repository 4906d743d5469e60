/*
 * Runs the simpler monsters, a follower, a turner, an attack picker and an animation state
 * behaviour through short game frames, then reads back positions, animator states and spawned
 * templates. Each test places objects in the scene, sets the component's fields and advances the
 * game; hits and lives are driven by calling the component directly. Follower and Picker build on
 * the common fixture and play one frame in their constructors, so their tests begin with a
 * component that has already started. Distances are probed at the limit and just inside it,
 * because a limit that became inclusive would otherwise go unnoticed.
 */
#include "enemies/flip_m.h"
#include "enemies/monster.h"
#include "enemies/monster_beh.h"
#include "enemies/monster_lives.h"
#include "enemies/random_attack.h"
#include "enemies/state_behaviours.h"
#include "platform/animator.h"
#include "enemy_fixture.h"

namespace saga {
namespace {

struct Monsters : EnemyFixture {
    Object* hero_at(Vec3 p) { return at("Ivor", p, "Player"); }
    // An unturned body has its right vector along +x, so a half turn shows as a negative x.
    bool turned(Object* o) const { return o->right().x < 0; }
};

// Distance 10 counts as outside on either side, while 9.99 is inside. A chase sets State to 2 and
// covers 5 * 0.1 = 0.5 units to the left in the frame.
TEST_F(Monsters, AMonsterChasesOnlyStrictlyInsideItsDistance) {
    const struct {
        float hero_x;
        bool chases;
    } cases[] = {{-10, false}, {-9.99f, true}, {10, false}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "hero at " << c.hero_x);
        game->reset();
        hero_at({c.hero_x, 0, 0});
        Object* body = at("Monster", {0, 0, 0});
        Animator* anim = animated(body);
        add<Monster>(body);
        game->frame(0.1f);
        EXPECT_EQ(anim->get_integer("State"), c.chases ? 2 : 0);
        EXPECT_NEAR(body->position().x, c.chases ? -0.5f : 0, 1e-4f);  // 5 units a second
    }
}

// The step comes before the turn, so the first frame ends at 0.5 and already turned. In the second
// frame the body keeps that facing and walks on to 1, still short of the hero at 3.
TEST_F(Monsters, AMonsterWithTheHeroOnItsRightTurnsAtEveryFrameItStaysThere) {
    hero_at({3, 0, 0});
    Object* body = at("Monster", {0, 0, 0});
    animated(body);
    add<Monster>(body);
    game->frame(0.1f);
    EXPECT_TRUE(turned(body));
    EXPECT_NEAR(body->position().x, 0.5f, 1e-4f);  // walked the way the hero was before turning
    game->frame(0.1f);                             // the hero is now on its local left
    EXPECT_TRUE(turned(body));
    EXPECT_NEAR(body->position().x, 1, 1e-4f);
}

TEST_F(Monsters, AHitEndsAPlainMonsterATenthOfASecondLater) {
    hero_at({50, 0, 0});
    Object* body = at("Monster", {0, 0, 0});
    animated(body);
    auto* m = add<Monster>(body);
    game->frame(0.01f);
    // The reference is taken before the hit, so that the removal can be timed after the body is
    // gone.
    ObjectRef ref(body);
    m->ReceiveDamage();
    EXPECT_NEAR(removal_time(ref), 0.1f, 0.015f);
}

TEST_F(Monsters, LivesAboveFourAreIgnored) {
    auto* m = add<Monster>(at("Monster", {}));
    m->mLives(4);
    EXPECT_EQ(m->mLives(), 4);
    // A value above 4 leaves the old one in place instead of being clamped; there is no such guard
    // below, so -2 is stored.
    m->mLives(5);
    EXPECT_EQ(m->mLives(), 4);
    m->mLives(-2);
    EXPECT_EQ(m->MonsterLives, -2);
    EXPECT_FLOAT_EQ(Monster::Distanse(-1.5f, 2), 3.5f);
}

// The hero at 3 would be well within a plain monster's chase distance, so the unchanged position
// shows that this kind does not walk.
TEST_F(Monsters, AMoveableMonsterStandsAndKeepsTheSpearTemplate) {
    hero_at({3, 0, 0});
    Object* body = at("Monster", {0, 0, 0});
    animated(body);
    auto* m = add<MoveableMonster>(body);
    EXPECT_FLOAT_EQ(m->speed, 80);
    EXPECT_FLOAT_EQ(m->MonsterSpeed, 5);
    game->frame(0.1f);
    EXPECT_EQ(body->position().x, 0);
    EXPECT_EQ(m->spear.name, "SPEAR");
    EXPECT_TRUE(m->spear);
}

TEST_F(Monsters, LivesGoOneAHitAndTheLastBringsTheEffectAndTheEnd) {
    Object* body = at("Monster", {0, 0, 0});
    animated(body);
    auto* m = add<MonsterLives>(body);
    m->effect = templ("Effect");
    m->TimeToDestroy = 0.3f;
    game->frame(0.01f);
    ObjectRef ref(body);
    // Three hits use up the lives: the first two play Damage and spawn nothing, the third reaches
    // 0.
    for (int hit = 1; hit <= 2; ++hit) {
        m->ReceiveDamage();
        game->frame(0.01f);
        EXPECT_EQ(m->animM->state(), "Damage");
        // Swapped between hits, since a Damage state left by the first could satisfy the check for
        // the second.
        m->animM->controller = animated(object("Fresh"))->controller;
        EXPECT_EQ(spawned("Effect"), 0);
    }
    m->ReceiveDamage();
    EXPECT_EQ(m->livesMonster, 0);
    EXPECT_EQ(spawned("Effect"), 1);
    EXPECT_NEAR(removal_time(ref), 0.3f, 0.015f);
}

// A follower at the origin, its target on the left.
struct Follower : Monsters {
    Follower() {
        target = at("Target", {-8, 0, 0});
        body = at("Ghost", {0, 0, 0});
        animated(body);
        beh = add<MonsterBeh>(body);
        beh->Target = target;
        beh->Monser = body;
        beh->stoppingDistance = 2;
        beh->setSpeed = 10;
        // This frame loads setSpeed into Speed without moving the body, so every follower test
        // starts at x = 0 with Speed 10.
        game->frame(0.01f);
    }
    Object* target = nullptr;
    Object* body = nullptr;
    MonsterBeh* beh = nullptr;
};

// Movement uses the Speed left by the previous frame: 10 * 0.1 gives one unit to the left. For the
// same reason x is read after the frame that sets Speed to 0, and the standstill is checked one
// frame later.
TEST_F(Follower, ApproachesFromTheFrameAfterItSeesTheTarget) {
    EXPECT_FLOAT_EQ(beh->Speed, 10);  // the first frame only took the speed
    EXPECT_EQ(body->position().x, 0);
    game->frame(0.1f);
    EXPECT_NEAR(body->position().x, -1, 1e-4f);
    target->set_position({-20, 0, 0});  // out of sight: stands still from the next frame
    game->frame(0.1f);
    EXPECT_FLOAT_EQ(beh->Speed, 0);
    float x = body->position().x;
    game->frame(0.1f);
    EXPECT_EQ(body->position().x, x);
}

// At a distance equal to stoppingDistance the follower attacks without moving, yet Speed is not
// cleared, so 10 is still there for a later frame.
TEST_F(Follower, AtExactlyTheStoppingDistanceSlashesAndKeepsItsSpeed) {
    target->set_position({-2, 0, 0});
    game->frame(0.1f);
    EXPECT_EQ(beh->Anim->state(), "Slash");
    EXPECT_FLOAT_EQ(beh->Speed, 10);
    EXPECT_EQ(body->position().x, 0);
}

// Both calls write setSpeed, not Speed, which is the value that moves the body.
TEST_F(Follower, GhostMoveAndStopSetTheApproachSpeed) {
    beh->GhostSpeed = 3;
    beh->GhostMove();
    EXPECT_FLOAT_EQ(beh->setSpeed, 3);
    beh->GhostStop();
    EXPECT_FLOAT_EQ(beh->setSpeed, 0);
}

// The limit is strict: at 5 the body keeps its facing, at 4.99 it turns.
TEST_F(Monsters, FlipMTurnsOnlyWhileTheTargetIsCloserThanFive) {
    Object* target = at("Target", {5, 0, 0});
    Object* body = at("Turner", {0, 0, 0});
    auto* f = add<FlipM>(body);
    f->thisObject = body;
    f->target = target;
    game->frame(0.1f);
    EXPECT_FALSE(turned(body));
    target->set_position({4.99f, 0, 0});
    game->frame(0.1f);
    EXPECT_TRUE(turned(body));
    EXPECT_EQ(f->TargetTeg, "Player");
}

// An attack picker whose triggers can only be consumed when "Go" is set, so what is pending shows.
struct Picker : Monsters {
    Picker() {
        hero = hero_at({1, 0, 0});
        Object* body = at("Picker", {0, 0, 0});
        picker = add<RandomAttack>(body);
        picker->attackDistance = 2;
        probe = add<Animator>(body);
        // Idle lists the transition to Both first, so two pending triggers end in Both, a single
        // one in One, and none leaves the probe in Idle. Every transition also needs Go, which
        // keeps the triggers unconsumed until a test asks.
        probe->controller = animation(
            {{"parameters",
              {{{"name", "Go"}, {"type", "bool"}}, {{"name", "Attack1"}, {"type", "trigger"}},
               {{"name", "Attack2"}, {"type", "trigger"}}}},
             {"states", {{{"name", "Idle"}}, {{"name", "Both"}}, {{"name", "One"}}}},
             {"transitions",
              {{{"from", "Idle"}, {"to", "Both"},
                {"conditions", {{{"parameter", "Go"}, {"mode", "true"}}, {{"parameter", "Attack1"}, {"mode", "true"}},
                                {{"parameter", "Attack2"}, {"mode", "true"}}}}},
               {{"from", "Idle"}, {"to", "One"},
                {"conditions", {{{"parameter", "Go"}, {"mode", "true"}}, {{"parameter", "Attack1"}, {"mode", "true"}}}}},
               {{"from", "Idle"}, {"to", "One"},
                {"conditions",
                 {{{"parameter", "Go"}, {"mode", "true"}}, {{"parameter", "Attack2"}, {"mode", "true"}}}}}}}});
        game->frame(0.01f);
    }
    // Lets the probe consume what is pending, with the picker writing elsewhere meanwhile.
    std::string pending() {
        // Redirected before the frame runs; otherwise the picker could set or clear triggers on
        // the probe while they are being read.
        picker->anim = add<Animator>(object("Elsewhere"));
        probe->set_bool("Go", true);
        game->frame(0.01f);
        return probe->state();
    }
    Object* hero = nullptr;
    RandomAttack* picker = nullptr;
    Animator* probe = nullptr;
};

// Over 30 frames the choice may change, so the trigger of the attack not chosen must be cleared,
// or the probe would end in Both.
TEST_F(Picker, InReachExactlyOneAttackIsPending) {
    frames(30);
    EXPECT_TRUE(picker->NumberOfAttack == 1 || picker->NumberOfAttack == 2);
    EXPECT_EQ(pending(), "One");
}

// The first 30 frames in reach leave a trigger pending; one frame at 2.5, beyond the reach of 2,
// has to clear it.
TEST_F(Picker, OutOfReachNoAttackIsLeftPending) {
    frames(30);
    hero->set_position({2.5f, 0, 0});
    frames(1);
    EXPECT_EQ(pending(), "Idle");
}

TEST_F(Picker, DrawsBothAttacksOverTime) {
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 200; ++i) {
        picker->RandomNumber();
        // Asserted rather than expected, because the number indexes the array on the next line.
        ASSERT_TRUE(picker->NumberOfAttack == 1 || picker->NumberOfAttack == 2);
        seen[picker->NumberOfAttack] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2]);
}

// Nothing in Attack consumes Falling, so it is still pending when Done leads to Rest. Unless
// leaving Attack clears it, Rest would pass straight on to Fall within the three frames.
TEST_F(Monsters, LeavingTheGhostKingsAttackClearsAPendingFall) {
    Object* body = at("King", {});
    auto* anim = add<Animator>(body);
    anim->controller = animation(
        {{"parameters", {{{"name", "Falling"}, {"type", "trigger"}}, {{"name", "Done"}, {"type", "bool"}}}},
         {"states", {{{"name", "Attack"}, {"behaviours", {"KINg_GHOST_ATTACK"}}}, {{"name", "Rest"}}, {{"name", "Fall"}}}},
         {"transitions",
          {{{"from", "Attack"}, {"to", "Rest"}, {"conditions", {{{"parameter", "Done"}, {"mode", "true"}}}}},
           {{"from", "Rest"}, {"to", "Fall"}, {"conditions", {{{"parameter", "Falling"}, {"mode", "true"}}}}}}}});
    game->frame(0.01f);
    anim->set_trigger("Falling");
    anim->set_bool("Done", true);
    frames(3);
    EXPECT_EQ(anim->state(), "Rest");
}

}  // namespace
}  // namespace saga
