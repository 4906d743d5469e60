#include "scenery/camera.h"

#include "hero/ivor.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/preferences.h"
#include "support/gameplay_fixture.h"

namespace saga {
namespace {

struct CameraTest : GameplayFixture {
    Animator* rig_animator(Object* o) {
        auto* a = add<Animator>(o);
        a->controller = animation({{"parameters",
                                    {{{"name", "Shake"}, {"type", "trigger"}},
                                     {{"name", "LooksLeft"}, {"type", "bool"}}}},
                                   {"states", {{{"name", "Still"}}, {{"name", "Shaking"}}}},
                                   {"transitions", {{{"from", "Still"}, {"to", "Shaking"},
                                                     {"conditions", {{{"parameter", "Shake"}, {"mode", "true"}}}}}}}});
        return a;
    }
};

TEST_F(CameraTest, FollowCoversTheFrameFractionOfTheWayAndSnapsOnLongFrames) {
    Object* target = object("Target");
    target->set_position({10, 4, 0});
    Object* cam = object("Rig");
    auto* follow = add<CamerFollow>(cam);
    follow->target = target;
    follow->offset = {0, 1, -10};
    game->frame(1 / 60.f);
    // 0.125 per second at 60 frames a second: about 0.2 % of the way.
    const float f = 0.125f / 60;
    EXPECT_NEAR(cam->position().x, 10 * f, 1e-5);
    EXPECT_NEAR(cam->position().y, 5 * f, 1e-5);
    EXPECT_NEAR(cam->position().z, -10 * f, 1e-5);

    follow->smoothSpeed = 2;
    game->frame(0.6f);  // a factor of 1.2 lands on the goal
    EXPECT_EQ(cam->position(), Vec3(10, 5, -10));
}

TEST_F(CameraTest, ControllerFollowsTheHeroAtItsFixedDepth) {
    Object* hero = object("Ivor", "Player");
    add<ivor>(hero);
    hero->set_position({8, 2, 0});
    Object* cam = object("Rig");
    auto* c = add<CameraController>(cam);
    game->frame(0.25f);  // factor 0.5
    EXPECT_EQ(c->target.get(), hero);
    EXPECT_NEAR(cam->position().x, 4, 1e-4);
    EXPECT_NEAR(cam->position().y, 1, 1e-4);
    EXPECT_NEAR(cam->position().z, -243.5f / 2, 1e-3);
}

TEST_F(CameraTest, ControllerWithNothingToFollowStaysPut) {
    Object* cam = object("Rig");
    cam->set_position({3, 3, 0});
    auto* c = add<CameraController>(cam);
    frames(10);
    EXPECT_FALSE(c->target);
    EXPECT_EQ(cam->position(), Vec3(3, 3, 0));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CameraTest, LookAheadFlagsNeedTheStartPosition) {
    auto* follow = add<CamerFollow>(object("Rig"));
    follow->CameraRight();
    EXPECT_FALSE(follow->CamToRight);
    EXPECT_TRUE(follow->CamToLeft);
    follow->CameraLeft();  // not before the start position
    EXPECT_FALSE(follow->CamToRight);
    follow->StartCamPosition();
    follow->CameraLeft();
    EXPECT_TRUE(follow->CamToRight);
    EXPECT_FALSE(follow->CamToLeft);
    follow->CameraLeft();
    EXPECT_TRUE(follow->CamToRight);
    EXPECT_FALSE(follow->CamToLeft);
}

TEST_F(CameraTest, ShakeHonoursThePlayersSetting) {
    Object* rig = object("Rig");
    Animator* a = rig_animator(rig);
    auto* shake = add<CameraShake>(rig);
    shake->Anim = a;
    game->values<Preferences>().camera_shake = false;
    shake->CameraShaking();
    game->frame(0.02f);
    EXPECT_EQ(a->state(), "Still");
    game->values<Preferences>().camera_shake = true;
    shake->CameraShaking();
    game->frame(0.02f);
    EXPECT_EQ(a->state(), "Shaking");
}

TEST_F(CameraTest, LooksDirectionSetsTheRigsLookAhead) {
    Object* rig = object("Rig");
    Animator* a = rig_animator(rig);
    auto* looks = add<CameraLooksDirection>(rig);
    looks->anim = a;
    looks->CameraLooksLeft();
    EXPECT_TRUE(a->get_bool("LooksLeft"));
    looks->CameraLooksRight();
    EXPECT_FALSE(a->get_bool("LooksLeft"));
}

// The view keeps within the level's solid ground sideways and below; a level narrower than the
// view is centred. Triggers (a death strip far below) and moving bodies don't widen the level.
TEST_F(CameraTest, FollowKeepsTheViewWithinTheLevel) {
    struct Case {
        float ground_width;
        Vec3 target;
        Vec3 expected;
    } cases[] = {
        {40, {-50, 0, 0}, {-20 + 6 * view_aspect, 6 - 1, 0}},  // left end, and no lower than the ground's bottom
        {40, {50, 30, 0}, {20 - 6 * view_aspect, 30, 0}},      // right end; the sky stays open
        {40, {3, 8, 0}, {3, 8, 0}},                            // inside: follows as before
        {10, {4, 8, 0}, {0, 8, 0}},                            // narrower than the view: centred
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground_width);
        game = std::make_unique<Game>(registry, *store, log, adverts, browser);
        Object* ground = object("Ground");
        ground->set_position({0, -0.5f, 0});
        add<BoxCollider>(ground)->set_size({c.ground_width, 1});
        Object* pit = object("DeathStrip");
        pit->set_position({0, -100, 0});
        auto* strip = add<BoxCollider>(pit);
        strip->set_size({500, 1});
        strip->set_trigger(true);
        Object* target = object("Target");
        target->set_position(c.target);
        Object* cam = object("Rig");
        auto* follow = add<CamerFollow>(cam);
        follow->target = target;
        follow->smoothSpeed = 1000;  // lands on the goal in one frame
        add<Camera>(object("View", "", cam))->view_height = 12;
        game->frame(1 / 60.f);
        EXPECT_NEAR(cam->position().x, c.expected.x, 1e-3);
        EXPECT_NEAR(cam->position().y, c.expected.y, 1e-3);
    }
}

// A level of two parts set well apart (a mine on a hill beside the valley), each walled at its ends:
// the view keeps to the inner faces of the walls of the part its target is in, and what it keeps
// there is the view the rig shows, moved by its look-ahead.
TEST_F(CameraTest, FollowKeepsTheViewInThePartOfTheLevelItsTargetIsIn) {
    const float half = 6 * view_aspect;
    struct Case {
        const char* what;
        float target_x;
        float look_ahead;
        float view_x;
    } cases[] = {
        {"valley, west end", -50, 0, -20 + half},
        {"valley, east end", 30, 0, 20 - half},
        {"valley, looking ahead west", -50, -3, -20 + half},
        {"mine, west end", 101, 0, 100 + half},
        {"mine, east end", 170, 0, 140 - half},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game = std::make_unique<Game>(registry, *store, log, adverts, browser);
        auto solid = [&](const char* name, Vec2 at, Vec2 size) {
            Object* o = object(name);
            o->set_position({at.x, at.y, 0});
            add<BoxCollider>(o)->set_size(size);
        };
        solid("Valley", {0, -0.5f}, {40, 1});
        solid("ValleyWestWall", {-22, 4}, {4, 10});
        solid("ValleyEastWall", {22, 4}, {4, 10});
        solid("Mine", {120, -0.5f}, {40, 1});
        solid("MineWestWall", {98, 4}, {4, 10});
        solid("MineEastWall", {142, 4}, {4, 10});
        Object* target = object("Target");
        target->set_position({c.target_x, 3, 0});
        Object* cam = object("Rig");
        auto* follow = add<CamerFollow>(cam);
        follow->target = target;
        follow->smoothSpeed = 1000;  // lands on the goal in one frame
        Object* view = object("View", "", cam);
        view->set_local_position({c.look_ahead, 0, 0});
        add<Camera>(view)->view_height = 12;
        game->frame(1 / 60.f);
        EXPECT_NEAR(view->position().x, c.view_x, 1e-3);
    }
}

// The yard's controller keeps within the level as the follow camera does.
TEST_F(CameraTest, ControllerKeepsTheViewWithinTheLevel) {
    Object* ground = object("Ground");
    ground->set_position({0, -0.5f, 0});
    add<BoxCollider>(ground)->set_size({40, 1});
    Object* target = object("Target");
    target->set_position({-50, 3, 0});
    Object* cam = object("Rig");
    auto* c = add<CameraController>(cam);
    c->target = target;
    c->speed = 1000;
    add<Camera>(object("View", "", cam))->view_height = 12;
    game->frame(1 / 60.f);
    EXPECT_NEAR(cam->position().x, -20 + 6 * view_aspect, 1e-3);
    EXPECT_NEAR(cam->position().y, -1 + 6, 1e-3);  // no lower than the ground's bottom
}

// A teleport: a target further away than the view shows is cut to, a near one is followed.
TEST_F(CameraTest, FollowCutsToATargetFurtherAwayThanTheView) {
    Object* target = object("Target");
    Object* cam = object("Rig");
    auto* follow = add<CamerFollow>(cam);
    follow->target = target;
    add<Camera>(object("View", "", cam))->view_height = 12;
    target->set_position({5, 0, 0});
    game->frame(1 / 60.f);
    EXPECT_LT(cam->position().x, 1);  // within the view: glides
    target->set_position({0, -40, 0});
    game->frame(1 / 60.f);
    EXPECT_EQ(cam->position(), Vec3(0, -40, 0));
}

}  // namespace
}  // namespace saga
