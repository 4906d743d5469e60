/*
 * Drives a moving trap through physics steps and checks its motion, harmful zone, sounds and
 * crushing. Markers at the path ends set the heading `PointA`; the next step reads it to choose
 * direction and speed, to switch the zone and to start a sound. Crushing is separate: it answers
 * the trap's own trigger contacts by tag.
 */
#include "world/vertical_trap.h"
#include "world_fixture.h"

namespace saga {
namespace {

struct Crusher : WorldFixture {
    Crusher() {
        Object* o = at("Crusher", {0, 0, 0}, "Trap");
        trap = add<VerticalTrap>(o);
        // The two speeds differ so that a step shows which one was used.
        trap->speed = 1;
        trap->fallSpeed = 5;
        trap->Boom = sound("Boom");
        trap->SoundUp = sound("SoundUp");
        trap->Squash = sound("Squash");
        trap->deathCollider = object("Blade", "", o);
        trap->bloodPoint = at("BloodPoint", {0, -1, 0});
        trap->BloodEffect = templ("Blood");
    }
    // Sends the trap's own collider into a marker, as its path ends do.
    template <class Marker>
    void reach() {
        Marker* marker = add<Marker>(object("Marker"));
        Collider* body = trap->object().get<Collider>();
        // The constructor gives the trap no collider, so the first call adds one and later calls
        // reuse it. The marker is new at each call.
        marker->on_trigger_enter(body ? *body : *add<BoxCollider>(&trap->object()));
    }
    VerticalTrap* trap = nullptr;
};

TEST_F(Crusher, MovesEachPhysicsStepByItsHeadingAndSpeeds) {
    struct Case {
        bool horizontal, vertical, heading;
        Vec3 after_one_step;
    };
    // A step lasts 0.02 s: rising at 1 gives 0.02, falling at 5 gives 0.1.
    const Case cases[] = {
        {false, true, true, {0, 0.02f, 0}},     // rises at `speed`
        {false, true, false, {0, -0.1f, 0}},    // falls at `fallSpeed`
        {true, false, true, {0.02f, 0, 0}},
        {true, false, false, {-0.02f, 0, 0}},   // sideways it goes back at `speed` too
        {true, true, false, {-0.02f, -0.1f, 0}},  // diagonally, under the one heading
        {false, false, true, {0, 0, 0.5f}},     // neither: it stays, depth and all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << c.vertical << c.heading);
        // Back to the start, since the rows share one trap. The depth of 0.5 is deliberate: a trap
        // that moves ends at depth 0, one that stays keeps it.
        trap->object().set_position({0, 0, 0.5f});
        trap->horizontalPlatform = c.horizontal;
        trap->verticalPlatform = c.vertical;
        trap->PointA = c.heading;
        game->frame(Game::physics_step);
        Vec3 p = trap->object().position();
        EXPECT_NEAR(p.x, c.after_one_step.x, 1e-5);
        EXPECT_NEAR(p.y, c.after_one_step.y, 1e-5);
        EXPECT_NEAR(p.z, c.after_one_step.z, 1e-5);
    }
}

TEST_F(Crusher, HarmfulZoneIsOffWhileRisingAndOnOtherwise) {
    trap->verticalPlatform = true;
    EXPECT_TRUE(trap->deathCollider->active_self());
    trap->PointA = true;
    game->frame(Game::physics_step);
    EXPECT_TRUE(trap->movesUp);
    EXPECT_FALSE(trap->deathCollider->active_self());
    reach<TrapPointB>();
    // The marker changes only the heading; the zone and `movesUp` follow in this step.
    game->frame(Game::physics_step);
    EXPECT_FALSE(trap->movesUp);
    EXPECT_TRUE(trap->deathCollider->active_self());
}

TEST_F(Crusher, MarkersSwitchTheHeadingOfATrapTaggedTrapOnly) {
    trap->PointA = false;
    reach<TrapPointA>();
    EXPECT_TRUE(trap->PointA);
    // A second touch of the same marker must leave the heading as it is: markers set it, they do
    // not toggle it.
    reach<TrapPointA>();
    EXPECT_TRUE(trap->PointA);
    reach<TrapPointB>();
    EXPECT_FALSE(trap->PointA);
    trap->object().tag = "Ground";
    reach<TrapPointA>();
    EXPECT_FALSE(trap->PointA);
}

TEST_F(Crusher, EachSoundStartsWhenItsWayBeginsAndNotAgainEveryStep) {
    trap->verticalPlatform = true;
    trap->PointA = false;
    frames(10, Game::physics_step);
    // The first fall counts as a beginning, though no marker was touched before it.
    EXPECT_EQ(trap->Boom->plays(), 1);
    EXPECT_EQ(trap->SoundUp->plays(), 0);
    reach<TrapPointA>();
    frames(10, Game::physics_step);
    EXPECT_EQ(trap->SoundUp->plays(), 1);
    reach<TrapPointB>();
    frames(10, Game::physics_step);
    EXPECT_EQ(trap->Boom->plays(), 2);
    EXPECT_EQ(trap->SoundUp->plays(), 1);
}

TEST_F(Crusher, CrushesTheHeroAndEnemiesWithASoundAndBloodAtItsPoint) {
    const struct {
        const char* tag;
        bool crushes;
    } cases[] = {{"Player", true}, {"Enemy", true}, {"Object", false}, {"Ground", false}};
    // A running total, because plays and blood from earlier rows remain on the shared trap.
    int crushed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        trap->on_trigger_enter(toucher(c.tag));
        if (c.crushes) ++crushed;
        EXPECT_EQ(trap->Squash->plays(), crushed);
        // Fatal on failure, so the index below never reaches into an empty list.
        ASSERT_EQ(spawned("Blood").size(), static_cast<std::size_t>(crushed));
    }
    EXPECT_EQ(spawned("Blood")[0]->position(), Vec3(0, -1, 0));
}

TEST_F(Crusher, WithoutItsHarmfulZoneItSaysSoEveryFrameAndStillMoves) {
    trap->deathCollider = nullptr;
    trap->verticalPlatform = true;
    trap->PointA = true;
    log.mark();
    frames(5, Game::physics_step);
    EXPECT_EQ(count("deth collider isn't assigned"), 5);
    // Five steps of 0.02 s at speed 1 make 0.1, so none was lost to the missing zone.
    EXPECT_NEAR(trap->object().position().y, 0.1f, 1e-5);
}

}  // namespace
}  // namespace saga
