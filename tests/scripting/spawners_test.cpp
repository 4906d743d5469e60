/*
 * Checks the scripts that create copies of a template: on a timer, on a tagged contact, on a call
 * from the scene and by the giant's facing; a small script that only logs its contacts is tested
 * along with them. Templates are inactive scene objects, so `copies` finds just what was spawned,
 * and positions away from the origin show that a copy was really placed at its point. Time moves
 * only through `frames`, with a fixed step, which makes the expected counts exact.
 */
#include "bosses/jotun_beh.h"
#include "platform/codec.h"
#include "platform/collider.h"
#include "platform/operations.h"
#include "platform/rigid_body.h"
#include "scripting/scripting_fixture.h"
#include "scripting/spawners.h"
#include "scripting/trials.h"

namespace saga {
namespace {

struct SpawnersTest : ScriptingFixture {
    // Builds a fully wired timer that has not run a frame yet, so the caller decides when counting
    // starts. The fields are set before the first frame because the interval is counted from the
    // start.
    InstantiateTimer* timer(float every) {
        auto* t = add<InstantiateTimer>(object("Spawner"));
        t->TimeA = every;
        t->CreateGO = prototype("Bat");
        Object* at = object("Nest");
        at->set_position({3, 7, 0});
        t->PostionWhereCreated = at;
        return t;
    }
};

// The interval is rounded up to whole frames, counted from the start; an interval that is not
// above 0 spawns nothing (not a copy every frame) and says so once.
TEST_F(SpawnersTest, TimerSpawnsOnceEveryIntervalRoundedUpToWholeFrames) {
    struct Case {
        float every;
        int frames;
        int copies;
        long long lines;
    };
    // The first two rows sit on either side of the boundary: 0.5 / 0.125 = 4, so three frames give
    // nothing and the fourth gives a copy. For 0.3 s, 2.4 frames round up to 3, and 12 / 3 = 4
    // copies; a timer that carried the remainder over would give 1.5 / 0.3 = 5.
    const Case cases[] = {
        {0.5f, 3, 0, 0}, {0.5f, 4, 1, 0}, {0.5f, 12, 3, 0},  // every fourth frame of 0.125 s
        {0.3f, 12, 4, 0},                                    // 0.3 s takes three frames
        {0.1f, 12, 12, 0},                                   // shorter than a frame: one a frame
        {0, 30, 0, 1}, {-1, 30, 0, 1},
    };
    for (const Case& c : cases) {
        game->reset();
        log.mark();
        timer(c.every);
        frames(c.frames, 0.125f);
        EXPECT_EQ(copies("Bat").size(), static_cast<std::size_t>(c.copies)) << c.every << " over " << c.frames;
        for (Object* bat : copies("Bat")) EXPECT_EQ(bat->position(), Vec3(3, 7, 0));
        // The message quotes the interval, hence the choice between "-1" and "0". Intervals above
        // 0 also look for the "0" text and expect no such line.
        EXPECT_EQ(count("InstantiateTimer on Spawner spawns nothing: TimeA must be above 0 seconds, found " +
                        std::string(c.every < 0 ? "-1" : "0")),
                  c.lines)
            << c.every;
    }
}

TEST_F(SpawnersTest, TimerShownAgainCountsAfreshFromTheActivation) {
    InstantiateTimer* t = timer(0.5f);
    frames(3, 0.125f);  // three quarters of the way
    t->object().set_active(false);
    // Three frames before and five now make eight, twice the interval, so a timer that kept
    // counting while hidden would have spawned by here.
    frames(5, 0.125f);
    EXPECT_TRUE(copies("Bat").empty());
    t->object().set_active(true);
    // Had the three frames from before the hiding been kept, the first of these would already
    // complete the interval.
    frames(3, 0.125f);
    EXPECT_TRUE(copies("Bat").empty());
    frames(1, 0.125f);
    EXPECT_EQ(copies("Bat").size(), 1u);
}

// Over real contacts: a toucher with two colliders of the tag, both inside at once.
TEST_F(SpawnersTest, ByTagSpawnsOnceAndRemovesItselfEvenWhenTouchedTwiceInOneFrame) {
    Object* zone = object("Zone");
    add<BoxCollider>(zone)->set_trigger(true);
    auto* s = add<instatiate_by_tag>(zone);
    s->tagOfOtherObj = "Player";
    s->instantiateThis = prototype("Rocks");
    Object* here = object("Here");
    here->set_position({-2, 1, 0});
    s->InstantiateHere = here;

    // The wolf overlaps the zone from the start, as neither is moved, but its tag doesn't match:
    // nothing is spawned and the zone is kept.
    Object* other = object("Wolf", "Enemy");
    add<RigidBody>(other)->set_body_type(BodyType::Kinematic);
    add<BoxCollider>(other);
    frames(3, 0.02f);
    EXPECT_TRUE(copies("Rocks").empty());
    EXPECT_FALSE(zone->destroy_pending());

    Object* hero = object("Hero", "Player");
    // The hero is built far away and spends a frame there, so that moving it afterwards brings
    // both of its colliders into the zone in the same step.
    hero->set_position({20, 0, 0});
    add<RigidBody>(hero)->set_body_type(BodyType::Kinematic);
    add<BoxCollider>(hero);
    // A child of the hero, so it moves along with it and makes the second contact of the same tag.
    add<BoxCollider>(object("Feet", "Player", hero));
    frames(1, 0.02f);
    hero->set_position({0, 0, 0});
    frames(3, 0.02f);
    // Must stop the test on failure, since the next line reads the first copy.
    ASSERT_EQ(copies("Rocks").size(), 1u);
    EXPECT_EQ(copies("Rocks")[0]->position(), Vec3(-2, 1, 0));
    EXPECT_EQ(game->find_path("Zone"), nullptr);
}

TEST_F(SpawnersTest, ParticlesAppearAtTheirPointWhenTheSceneInvokesIt) {
    Object* o = object("Ghost");
    auto* p = add<InstantiateParticals>(o);
    p->effect = prototype("Smoke");
    Object* at = object("Point");
    at->set_position({1, 2, 0});
    p->ObjectPostion = at;
    // Running frames alone spawns nothing; after this, each invocation makes one copy.
    frames(2);
    EXPECT_TRUE(copies("Smoke").empty());
    EXPECT_TRUE(invoke(*game, o, "InstantiateParticals", "Appearing", json()));
    EXPECT_TRUE(invoke(*game, o, "InstantiateParticals", "Appearing", json()));
    ASSERT_EQ(copies("Smoke").size(), 2u);
    EXPECT_EQ(copies("Smoke")[1]->position(), Vec3(1, 2, 0));
}

TEST_F(SpawnersTest, TriggerTestLogsEveryContactWhateverTheTag) {
    auto* t = add<TriggerTeSSt>(object("Zone"));
    t->on_trigger_enter(toucher("Player"));
    t->on_trigger_enter(toucher(""));
    t->on_trigger_enter(toucher("Enemy"));
    EXPECT_EQ(count("Hi Trigger!"), 3);
}

// The giant's facing picks the template: right-facing exactly when it faces right.
TEST_F(SpawnersTest, TheGiantsSpawnerFollowsItsFacing) {
    auto* giant = add<JotunBeh>(object("Jotun"));
    auto* spawner = add<InstantiateIT>(object("Spawner"));
    spawner->CreatedGM = prototype("StepLeft");
    spawner->CreatedGMR = prototype("StepRight");
    Object* point = object("Foot");
    point->set_position({4, -2, 0});
    spawner->Point = point;
    spawner->thisJotun = giant;
    // One left and two right, so the expected counts differ (1 and 2) and swapped templates can't
    // pass.
    for (bool right : {false, true, true}) {
        giant->isFacedRight = right;
        spawner->CreateTheObject();
    }
    frames(1);
    ASSERT_EQ(copies("StepLeft").size(), 1u);
    EXPECT_EQ(copies("StepRight").size(), 2u);
    EXPECT_EQ(copies("StepLeft")[0]->position(), Vec3(4, -2, 0));
}

}  // namespace
}  // namespace saga
