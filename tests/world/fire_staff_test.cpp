/*
 * Checks a staff that shoots at the hero and the fire balls it shoots. The staff measures its
 * distance to the hero, fires when he is in range and its count of frames has run out, and is
 * ended by a sword cut. A ball homes in on the hero until a contact hurts him, removes the ball or
 * turns it back. Contacts are sent by hand, while flight and reload are read by running frames of
 * chosen length.
 */
#include "world/fire_staff.h"
#include "world_fixture.h"

namespace saga {
namespace {

struct Staff : WorldFixture {
    Shot_Staff* make(Vec3 hero_at, float reload_frames = 10) {
        hero->object().set_position(hero_at);
        Object* o = at("Staff", {0, 0, 0});
        staff = add<Shot_Staff>(o);
        staff->firePoint = at("FirePoint", {0, 1, 0});
        staff->fireBall = templ("Ball");
        staff->Effect = templ("Flash");
        // A number of frames, not seconds.
        staff->timeBetweenFire = reload_frames;
        staff->attackDistance = 5;
        staff->health = 1;
        return staff;
    }
    std::size_t shots() const { return spawned("Ball").size(); }
    Shot_Staff* staff = nullptr;
};

TEST_F(Staff, ReloadsInFramesWhateverTheirLength) {
    // The first shot comes on frame 1, then one every ten frames: 11, 21, 31. The counts below end
    // at frame 31 with four shots, whether a frame lasts 0.01 s or twenty times that.
    for (float dt : {0.01f, 0.05f, 0.2f}) {
        SCOPED_TRACE(testing::Message() << "frames of " << dt << " s");
        game->reset();
        // The reset calls for a new hero, since `make()` moves him through `hero`. His class is
        // registered first because `add` looks it up in the registry.
        registry.add<CountingHero>();
        hero = add<CountingHero>(object("Ivor", "Player"));
        make({3, 0, 0});
        frames(1, dt);
        EXPECT_EQ(shots(), 1u);
        frames(9, dt);
        EXPECT_EQ(shots(), 1u);
        frames(1, dt);  // the eleventh frame
        EXPECT_EQ(shots(), 2u);
        frames(20, dt);
        EXPECT_EQ(shots(), 4u);
    }
    EXPECT_EQ(spawned("Ball")[0]->position(), Vec3(0, 1, 0));
}

TEST_F(Staff, FiresOnlyWithTheHeroStrictlyInsideItsRangeMeasuredInThePlane) {
    // The range is 5, and (3, 4) is exactly 5 away, so it does not fire; (-2.9, -4) is about 4.94
    // away and does.
    const struct {
        Vec3 hero;
        bool fires;
    } cases[] = {
        {{3, 4, 0}, false},  // exactly at the range
        {{3, 4, -20}, false},
        {{0, 4.99f, 30}, true},  // depth does not count
        {{-2.9f, -4, 0}, true},
        {{6, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hero.x << ", " << c.hero.y << ", " << c.hero.z);
        // There is no staff yet in the first row. Later the old staff and its balls go first, and
        // a frame lets them disappear, so that the count of shots starts from zero.
        game->destroy(staff ? &staff->object() : nullptr);
        for (Object* ball : spawned("Ball")) game->destroy(ball);
        frames(1);
        make(c.hero);
        frames(1);
        EXPECT_EQ(shots(), c.fires ? 1u : 0u);
        EXPECT_NEAR(staff->Distance, (Vec2{c.hero.x, c.hero.y}).length(), 1e-4);
    }
}

TEST_F(Staff, SwordCutEndsItAfterItsNextFrameInWhichItMayStillFire) {
    make({3, 0, 0});
    staff->on_trigger_enter(toucher("Player"));
    staff->on_trigger_enter(toucher("Arrow"));
    EXPECT_FLOAT_EQ(staff->health, 1);
    EXPECT_TRUE(spawned("Flash").empty());
    staff->on_trigger_enter(toucher("Sword"));
    EXPECT_LE(staff->health, 0);
    ASSERT_EQ(spawned("Flash").size(), 1u);
    EXPECT_EQ(spawned("Flash")[0]->position(), Vec3(0, 1, 0));
    // No frame has run before the cut, so the single shot counted below was fired in the staff's
    // last frame.
    ObjectRef ref(&staff->object());
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(shots(), 1u);
}

// ---------------------------------------------------------------- its fire balls

struct FireBallTest : WorldFixture {
    FireBallTest() {
        hero->object().set_position({10, 0, 0});
        ball = make();
    }
    // A ball at the origin with its looks and its hidden sword hit box, started: it has found the
    // hero.
    FireBall* make() {
        Object* o = at("Ball", {0, 0, 0});
        auto* b = add<FireBall>(o);
        b->speed = 0.5f;
        b->BackSpeed = 3;
        b->swordTrigger = object("SwordBox", "", o);
        b->flame1 = object("Flame1", "", o);
        b->flame2 = object("Flame2", "", o);
        b->swordTrigger->set_active(false);
        b->flame2->set_active(false);
        // At 0.01 s this is shorter than a physics step, so the ball has started but is still at
        // the origin.
        game->frame(0.01f);
        return b;
    }
    FireBall* ball = nullptr;
};

TEST_F(FireBallTest, EachContactByTagAndShield) {
    // The shield matters only for the "Player" contact. "Ground" removes the ball even while the
    // hero blocks, and "Block" turns it back without removing it.
    const struct {
        const char* tag;
        bool blocking;
        bool hurts, removed, turns;
    } cases[] = {
        {"Player", false, true, true, false},
        {"Player", true, false, false, false},
        {"Block", true, false, false, true},
        {"Ground", false, false, true, false},
        {"Ground", true, false, true, false},
        {"Sword", false, false, false, false},
        {"Enemy", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.tag << "\"" << (c.blocking ? " blocking" : ""));
        FireBall* b = make();
        Object* o = &b->object();
        // Cleared for each row and read straight after the contact, before a frame runs, so balls
        // left from earlier rows cannot add to it.
        hero->hits = 0;
        hero->isBlocking = c.blocking;
        b->on_trigger_enter(toucher(c.tag));
        EXPECT_EQ(hero->hits, c.hurts ? 1 : 0);
        EXPECT_EQ(b->back, c.turns);
        EXPECT_EQ(b->swordTrigger->active_self(), c.turns);
        EXPECT_EQ(b->flame1->active_self(), !c.turns);
        EXPECT_EQ(b->flame2->active_self(), c.turns);
        // Taken before the frame, because the raw pointer may not be used once the ball is gone.
        ObjectRef ref(o);
        frames(1);
        EXPECT_EQ(!ref, c.removed);
    }
}

TEST_F(FireBallTest, HomesBySpeedPerStepAndFliesBackByBackSpeedPerSecond) {
    // Depth is given to the hero so that the homing flight must leave the plane.
    hero->object().set_position({10, 0, 4});
    frames(1, Game::physics_step);
    Vec3 p = ball->object().position();
    EXPECT_NEAR((p - Vec3(0, 0, 0)).length(), 0.5f, 1e-5);  // towards the hero, depth and all
    EXPECT_GT(p.z, 0);
    frames(4, Game::physics_step);
    // Homing adds `speed` once per step without the step's length: four steps of 0.5 make 2.
    EXPECT_NEAR((ball->object().position() - p).length(), 2.0f, 1e-4);

    ball->on_trigger_enter(toucher("Block"));
    Vec3 turned = ball->object().position();
    frames(10, Game::physics_step);
    Vec3 q = ball->object().position();
    // The way back is scaled by time: 3 a second for ten steps of 0.02 s make 0.6.
    EXPECT_NEAR(q.x - turned.x, 3 * 10 * Game::physics_step, 1e-4);
    EXPECT_FLOAT_EQ(q.y, turned.y);
    // The ball had gained depth while homing, so flying back must also return it to the plane.
    EXPECT_FLOAT_EQ(q.z, 0);
}

TEST_F(FireBallTest, ReflectedBallStillHurtsTheHeroWhoStoppedBlocking) {
    hero->isBlocking = true;
    ball->on_trigger_enter(toucher("Player"));
    ball->on_trigger_enter(toucher("Block"));
    EXPECT_EQ(hero->hits, 0);
    hero->isBlocking = false;
    // Being turned back gives the hero no immunity; only his blocking at the moment of contact
    // does.
    ball->on_trigger_enter(toucher("Player"));
    EXPECT_EQ(hero->hits, 1);
    ObjectRef ref(&ball->object());
    frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(FireBallTest, ReflectedBallThatMeetsNothingIsGoneAfterFiveSeconds) {
    ball->on_trigger_enter(toucher("Block"));
    // The five seconds run from the turn, and the limit of 8 leaves room to see a late removal.
    EXPECT_NEAR(removal_time(&ball->object(), 0.01f, 8), 5, 0.015f);
}

TEST_F(FireBallTest, HomingBallLivesUntilItMeetsSomething) {
    // Out of reach: 8 s hold 400 steps of 0.5, or 200 units, so the ball cannot arrive. The
    // negative result means that it was still there at the limit.
    hero->object().set_position({1000, 0, 0});
    EXPECT_LT(removal_time(&ball->object(), 0.05f, 8), 0);
}

}  // namespace
}  // namespace saga
