/*
 * Tests the walking enemies: when they approach, turn, attack, take damage and die, and how a
 * pressed object slides. The walker template sets up what wolf and beast share, and wolf() and
 * beast() add what each needs. Tests place the hero to choose a distance, run frames, and read
 * positions, triggers and sounds. Triggers stay set, so a test that looks at one frame alone
 * clears them first. After a reset the hero must be made again before any walker, as the builders
 * hand over the fixture's pointer.
 */
#include <string>
#include <vector>

#include "enemies/newone.h"
#include "enemies/sneak.h"
#include "enemies/wolves.h"
#include "enemy_fixture.h"
#include "hero/gauges.h"
#include "platform/animator.h"
#include "platform/codec.h"
#include "platform/preferences.h"

namespace saga {
namespace {

// The order matters: the beast's test finds Attack1 to Attack3 at indexes 5 to 7, so new names
// belong at the end.
const char* const walker_triggers[] = {"Dead", "Idle", "Attack", "Move", "Damaged", "Attack1", "Attack2", "Attack3", "Attack_1"};

// The hero starts 20 units to the left, beyond the walkers' sight of 15, so nothing moves until a
// test brings him closer. His health is set because walkers leave a dead hero alone.
struct Walkers : EnemyFixture {
    Walkers() {
        hero = at("Ivor", {-20, 0, 0}, "Player");
        game->values<Health>().health = 100;
    }

    // Declares every trigger the walkers may set. The single state has no transitions, so nothing
    // uses a trigger up before the test reads it.
    Animator* walker_animation(Object* o) {
        auto* a = add<Animator>(o);
        json params = json::array();
        for (const char* t : walker_triggers) params.push_back({{"name", t}, {"type", "trigger"}});
        a->controller = animation({{"parameters", params}, {"states", {{{"name", "Stand"}}}}});
        return a;
    }

    // Triggers stay set in the test animation; a frame's own are those set since this call.
    void clear_triggers(Animator* a) {
        for (const char* t : walker_triggers) a->reset_trigger(t);
    }

    // A sound is an object that is switched on to play, so it starts inactive and tests ask
    // whether it became active.
    Object* sound(const char* name) {
        Object* o = at(name, {0, 0, 0});
        o->set_active(false);
        return o;
    }

    // A wolf at the origin, facing left toward a hero 20 units away.
    template <class W>
    W* walker() {
        // The walker is its own `Boss`. With health 4 and one point per blow it takes four blows
        // to kill, and it then lies for one second.
        Object* o = at("Wolf", {0, 0, 0});
        auto* w = add<W>(o);
        w->Boss = o;
        w->Player = hero;
        w->anim = walker_animation(o);
        w->NewSpeed = 0.1f;
        w->VisibleAre = 15;
        w->attackDistance = 2;
        w->timeToDestroy = 1;
        w->health = 4;
        w->IsWatchingLeft = true;
        w->DamageSound = sound("Growl");
        return w;
    }

    wolfBeh* wolf() {
        auto* w = walker<wolfBeh>();
        auto* rb = add<RigidBody>(&w->object());
        // With no gravity, the push of a blow is the only source of velocity.
        rb->set_gravity_scale(0);
        w->rb = rb;
        w->PushPower = 100;
        w->Effect = templ("Effect");
        w->Bonus = templ("Bonus");
        w->MonsterWithBonus = true;
        w->ThisObj = &w->object();
        return w;
    }

    testmove1* beast() {
        auto* b = walker<testmove1>();
        b->healthBar = add<Slider>(at("Bar", {0, 0, 0}));
        // Three separate sound objects, so a test can tell which of them was played.
        b->DamageSound2 = sound("Roar");
        b->DamageSoundDef = sound("Thud");
        return b;
    }

    Object* hero = nullptr;
};

// The wolf and the beast share their base's fields, each in the order its scenes know.
TEST_F(Walkers, EachKeepsItsFieldsInItsOwnOrder) {
    // The wolf's own fields all follow the shared ones, while the beast has some of its own in
    // between, such as Camanim after anim.
    EXPECT_EQ(field_names("wolfBeh"),
              (std::vector<std::string>{"speed", "NewSpeed", "Boss", "Player", "Distance", "IsWatchingLeft", "anim",
                                        "stop", "VisibleAre", "timeToDestroy", "health", "DamageSound", "randSound",
                                        "randAttack", "attackDistance", "IvorNearBoss", "PushPower", "rb", "Effect",
                                        "ThisObj", "Bonus", "MonsterWithBonus"}));
    EXPECT_EQ(field_names("testmove1"),
              (std::vector<std::string>{"speed", "NewSpeed", "Boss", "Player", "Distance", "IsWatchingLeft", "anim",
                                        "Camanim", "stop", "VisibleAre", "timeToDestroy", "health", "healthBar",
                                        "DamageSound", "DamageSound2", "DamageSoundDef", "randSound", "randAttack",
                                        "attackDistance", "IvorNearBoss"}));
}

// The walkers stop 3 units short of the hero: at 3 they stand, a little farther they turn and step.
TEST_F(Walkers, BothStopThreeUnitsFromTheHero) {
    struct Case {
        float hero_x;
        float moved;  // x after one frame
    };
    // Both edges of the approach: a walker steps when the hero is more than 3 and at most 15 units
    // away. At 3 and at 15.01 it stands; at 3.01 and at 15 it moves by NewSpeed, 0.1, in a single
    // frame.
    const Case cases[] = {{-3, 0}, {-3.01f, -0.1f}, {-15, -0.1f}, {-15.01f, 0}};
    for (bool is_beast : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (is_beast ? "testmove1" : "wolfBeh") << " hero at " << c.hero_x);
            game->reset();
            hero = at("Ivor", {c.hero_x, 0, 0}, "Player");
            EnemyBase* w = is_beast ? static_cast<EnemyBase*>(beast()) : static_cast<EnemyBase*>(wolf());
            game->frame(0.01f);
            EXPECT_NEAR(w->object().position().x, c.moved, 1e-5f);
        }
    }
}

TEST_F(Walkers, TheWolfTurnsWhenTheHeroIsOnItsRightAndWalksThatWay) {
    // Ten units to the right is within sight and beyond the stopping distance, while the wolf
    // still faces left.
    hero->set_position({10, 0, 0});
    auto* w = wolf();
    game->frame(0.01f);
    EXPECT_FALSE(w->IsWatchingLeft);
    // The turn and the first step happen in the same frame, so the wolf is already at 0.1.
    EXPECT_NEAR(w->object().position().x, 0.1f, 1e-5f);
    game->frame(0.01f);  // now facing the hero: no further turn
    EXPECT_FALSE(w->IsWatchingLeft);
    EXPECT_NEAR(w->object().position().x, 0.2f, 1e-5f);
}

TEST_F(Walkers, NeitherAttacksAHeroWhoIsAlreadyDead) {
    for (bool is_beast : {false, true}) {
        for (float health : {100.f, 0.f}) {
            SCOPED_TRACE(testing::Message() << (is_beast ? "testmove1" : "wolfBeh") << " hero health " << health);
            game->reset();
            // One unit away, inside the attack distance of 2, so the hero's health alone decides.
            hero = at("Ivor", {-1, 0, 0}, "Player");
            game->values<Health>().health = health;
            Animator* anim = is_beast ? beast()->anim.get() : wolf()->anim.get();
            game->frame(0.01f);
            bool attacked = false;
            // Wolf and beast do not use the same attack triggers, so any of the four counts as an
            // attack.
            for (const char* t : {"Attack", "Attack1", "Attack2", "Attack3"}) attacked |= anim->get_trigger(t);
            EXPECT_EQ(attacked, health > 0);
        }
    }
}

TEST_F(Walkers, TheBeastDrawsOneOfThreeAttacksAtEveryFrameInReach) {
    hero->set_position({-1, 0, 0});
    auto* b = beast();
    game->frame(0.01f);
    int seen[3] = {};
    for (int i = 0; i < 60; ++i) {
        // Without this, triggers from earlier turns would stay set and more than one attack would
        // be counted.
        clear_triggers(b->anim.get());
        game->frame(0.01f);
        int set = 0;
        for (int a = 0; a < 3; ++a) set += b->anim->get_trigger(walker_triggers[5 + a]);
        EXPECT_EQ(set, 1);
        EXPECT_TRUE(b->anim->get_trigger(walker_triggers[5 + b->randAttack]));
        ++seen[b->randAttack];
    }
    // With even odds, the chance that 60 draws miss one of the three attacks is below one in ten
    // billion, so this does not fail by bad luck.
    for (int n : seen) EXPECT_GT(n, 0);
}

TEST_F(Walkers, FourBlowsKillAFourHealthWolfEachPushingItAway) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "facing left" : "facing right");
        game->reset();
        hero = at("Ivor", {-20, 0, 0}, "Player");
        auto* w = wolf();
        w->IsWatchingLeft = left;
        // The hero is 20 units off, so the wolf sees nobody and takes no steps of its own.
        w->VisibleAre = 1;  // standing still, so the push alone moves it
        ObjectRef body(&w->object());
        game->frame(0.02f);
        for (int i = 0; i < 4; ++i) {
            w->on_trigger_enter(toucher("Sword", true));
            game->frame(0.02f);
            float vx = w->rb->velocity().x;
            // The push goes against the way the wolf faces, not away from the hero: he is on the
            // left in both turns, yet the wolf facing right is pushed left.
            EXPECT_EQ(vx > 0, left) << vx;
            EXPECT_NE(vx, 0);
            EXPECT_TRUE(w->DamageSound->active());
        }
        EXPECT_EQ(w->health, 0);
        // The frame after the fourth blow has already used 0.02 s of the one second.
        EXPECT_NEAR(removal_time(body, 0.02f), 1 - 0.02f, 0.05f);
    }
}

// However long the dying lasts, one effect and one bonus.
TEST_F(Walkers, ADyingWolfLeavesOneEffectAndOneBonus) {
    for (float delay : {0.f, 1.f}) {
        SCOPED_TRACE(delay);
        game->reset();
        hero = at("Ivor", {-20, 0, 0}, "Player");
        auto* w = wolf();
        w->timeToDestroy = delay;
        // Dead from the start, so the dying begins in the first frame, which accounts for the
        // extra 0.02 s.
        w->health = 0;
        ObjectRef body(&w->object());
        float removed = removal_time(body, 0.02f);
        EXPECT_NEAR(removed, delay + 0.02f, 0.05f);
        // With a delay of one second about fifty frames pass at zero health, and still only the
        // first may leave anything.
        EXPECT_EQ(spawned("Effect"), 1);
        EXPECT_EQ(spawned("Bonus"), 1);
    }
}

TEST_F(Walkers, ATrappedWolfGoesAtOnceWithOneEffectAndItsBonusIfAny) {
    for (bool bonus : {true, false}) {
        SCOPED_TRACE(bonus);
        game->reset();
        hero = at("Ivor", {-20, 0, 0}, "Player");
        auto* w = wolf();
        w->MonsterWithBonus = bonus;
        ObjectRef body(&w->object());
        game->frame(0.01f);
        w->on_trigger_enter(toucher("Trap", true));
        // A second trap contact before the wolf is removed must not double the remains.
        w->on_trigger_enter(toucher("Trap", true));
        game->frame(0.01f);
        // The wolf's timeToDestroy is one second, but a trap does not wait for it.
        EXPECT_FALSE(body);
        EXPECT_EQ(spawned("Effect"), 1);
        EXPECT_EQ(spawned("Bonus"), bonus ? 1 : 0);
    }
}

TEST_F(Walkers, TheBeastShowsItsHealthAndPlaysADamageSound) {
    auto* b = beast();
    game->frame(0.01f);
    b->on_trigger_enter(toucher("Sword", true));
    b->on_trigger_enter(toucher("Trap", true));  // it does not react to traps
    // Only the sword counts: 4 becomes 3.
    EXPECT_EQ(b->health, 3);
    EXPECT_TRUE(b->DamageSoundDef->active());
    // DamageSoundDef plays at the blow in either case; randSound chooses its companion,
    // DamageSound2 for 1 and DamageSound otherwise.
    EXPECT_TRUE((b->randSound == 1 ? b->DamageSound2 : b->DamageSound)->active());
    game->frame(0.01f);
    // The bar follows the health in the next frame and not at the blow itself.
    EXPECT_FLOAT_EQ(b->healthBar->value, 3);
    EXPECT_FALSE(spawned("Effect"));
}

TEST_F(Walkers, StopSuspendsTheApproachUntilTheSceneLetsItProceed) {
    // At 10 units the wolf would normally approach, so standing still can only come from the stop.
    hero->set_position({-10, 0, 0});
    auto* w = wolf();
    w->StopMovement();
    frames(5, 0.01f);
    EXPECT_FLOAT_EQ(w->object().position().x, 0);
    EXPECT_FLOAT_EQ(w->speed, 0);
    w->ProceedMovement();
    game->frame(0.01f);
    EXPECT_NEAR(w->object().position().x, -0.1f, 1e-5f);
}

TEST_F(Walkers, TheBeastShakesTheCameraUnlessShakingIsOff) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        // The game is not reset between turns; a new beast and a new camera each time keep an
        // earlier trigger out of the check.
        game->values<Preferences>().camera_shake = enabled;
        auto* b = beast();
        auto* cam = add<Animator>(at("Camera", {0, 0, 0}));
        cam->controller = animation({{"parameters", {{{"name", "Shake1"}, {"type", "trigger"}}}}, {"states", {{{"name", "Still"}}}}});
        b->Camanim = cam;
        b->CamerShake();
        EXPECT_EQ(cam->get_trigger("Shake1"), enabled);
    }
}

struct Sneaks : Walkers {
    // Moves the fixture's hero to the given x and puts the enemy at the origin. Health 25 falls to
    // 15, 5 and -5 under sword blows of ten.
    Sneak* sneak(float hero_x) {
        hero->set_position({hero_x, 0, 0});
        Object* o = at("Sneak", {0, 0, 0});
        auto* s = add<Sneak>(o);
        s->anim = walker_animation(o);
        s->healthBar = add<Slider>(at("Bar", {0, 0, 0}));
        s->target = hero;
        s->thisObject = o;
        s->health = 25;
        return s;
    }
};

TEST_F(Sneaks, AttacksOnlyStrictlyBetweenZeroAndThirtyUnits) {
    struct Case {
        float hero_x;
        bool attacks;
    };
    // Both ends are excluded: at 0 and at 30 there is no attack. The distance has no sign, so
    // -29.9 counts the same as 29.9.
    for (const auto& c : {Case{0, false}, Case{0.5f, true}, Case{29.9f, true}, Case{30, false}, Case{-29.9f, true}}) {
        SCOPED_TRACE(c.hero_x);
        game->reset();
        hero = at("Ivor", {0, 0, 0}, "Player");
        auto* s = sneak(c.hero_x);
        frames(2, 0.02f);
        EXPECT_EQ(s->anim->get_trigger("Attack_1"), c.attacks);
    }
}

TEST_F(Sneaks, ASwordTakesTenAndBelowOneItIsRemovedFiveSecondsLater) {
    auto* s = sneak(5);
    ObjectRef body(&s->object());
    frames(2, 0.02f);
    s->on_trigger_enter(toucher("Sword", true));
    s->on_trigger_enter(toucher("Sword", true));
    EXPECT_FLOAT_EQ(s->health, 5);
    game->frame(0.02f);
    EXPECT_FLOAT_EQ(s->healthBar->value, 5);
    // Five health left is not below one, so it is still alive; the third blow takes it to -5.
    EXPECT_FALSE(s->anim->get_trigger("Dead"));
    s->on_trigger_enter(toucher("Sword", true));
    EXPECT_NEAR(removal_time(body, 0.05f), Sneak::corpse_seconds, 0.06f);
}

TEST_F(Sneaks, ASpearKillsItAndTheDeadNoLongerAttack) {
    auto* s = sneak(5);
    ObjectRef body(&s->object());
    frames(2, 0.02f);
    // A single spear is enough, although all 25 health is left.
    s->on_trigger_enter(toucher("Arrow", true));
    EXPECT_TRUE(s->anim->get_trigger("Dead"));
    // Clears the attack trigger left from the frames before the spear, so the next checks speak of
    // the dead enemy's own frame.
    clear_triggers(s->anim.get());
    game->frame(0.02f);
    EXPECT_FALSE(s->anim->get_trigger("Attack_1"));
    // Set again after the clearing, so the dying enemy sets this trigger in its frames and not
    // just at the hit.
    EXPECT_TRUE(s->anim->get_trigger("Dead"));
    EXPECT_NEAR(removal_time(body, 0.05f), Sneak::corpse_seconds - 0.02f, 0.06f);
}

TEST_F(Walkers, NewoneSlidesAlongItsOwnAxisWhilePressed) {
    Object* o = at("Slider", {0, 0, 0});
    // With the object turned, a slide along its own axis shows in y, while a slide along the
    // world's x axis would show in x and fail.
    o->rotate({0, 0, 90});  // its own x axis points up
    auto* n = add<newone>(o);
    n->HorizontalSpeed = 0.5f;
    frames(1, 0.02f);
    game->pointer_down(o);
    EXPECT_EQ(o->local_scale(), Vec3(28, 28, 0));
    // The slide goes by physics steps, not frames, so the steps are counted: five of them at 0.5
    // would make 2.5 units.
    long long steps = game->physics_steps();
    frames(5, 0.02f);
    float slid = 0.5f * static_cast<float>(game->physics_steps() - steps);
    EXPECT_NEAR(o->position().x, 0, 1e-4f);
    EXPECT_NEAR(o->position().y, slid, 1e-4f);
    game->pointer_up(o);
    // The release sets a fixed size of 24 and not the size the object had before the press.
    EXPECT_EQ(o->local_scale(), Vec3(24, 24, 0));
    Vec3 was = o->position();
    frames(5, 0.02f);
    // Nothing may move it once released, so the positions are compared exactly.
    EXPECT_EQ(o->position(), was);
}

}  // namespace
}  // namespace saga
