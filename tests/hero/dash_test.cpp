/*
 * Checks a dash from key press or direct call to its end, with Direction as the state: 0 for none,
 * 1 for left, 2 for right. A dash starts only towards the side given by the hero's watchingRight,
 * then spends DashTime frame by frame, and at its end the velocity is zeroed and the time
 * refilled. The tests set the facing by hand and count frames of 0.1 s.
 */
#include "hero/dash.h"

#include "platform/animator.h"
#include "support/gameplay_fixture.h"

namespace saga {
namespace {

// A weightless hero with a dash, frames of 0.1 s and a dash of 0.25 s.
struct DashTest : GameplayFixture {
    // The body, animator and ivor are added before Dash, and StartDashTime is set before the
    // frame, because Dash takes its parts and copies the time when it starts.
    DashTest() {
        hero = object("Ivor", "Player");
        add<RigidBody>(hero)->set_gravity_scale(0);
        anim = add<Animator>(hero);
        anim->controller = dash_animation();
        ivor_ = add<ivor>(hero);
        dash = add<Dash>(hero);
        dash->DashSpeed = 8;
        dash->StartDashTime = 0.25f;
        game->frame(0.1f);
        log.mark();
    }
    // No transition leads back from Dashing, so a test that needs Idle again must assign a new
    // controller.
    AnimationRef dash_animation() {
        return animation({{"parameters", {{{"name", "Dash"}, {"type", "trigger"}}}},
                          {"states", {{{"name", "Idle"}}, {{"name", "Dashing"}}}},
                          {"transitions", {{{"from", "Idle"}, {"to", "Dashing"},
                                            {"conditions", {{{"parameter", "Dash"}, {"mode", "true"}}}}}}}});
    }
    void face(bool right) { ivor_->watchingRight = right; }
    // The key is down for exactly one frame and released after it, so one tap can start at most
    // one dash.
    void tap(const std::string& key) {
        game->input().key_down(key);
        game->frame(0.1f);
        game->input().key_up(key);
    }
    Vec2 velocity() { return dash->rb->velocity(); }

    Object* hero = nullptr;
    Animator* anim = nullptr;
    ivor* ivor_ = nullptr;
    Dash* dash = nullptr;
};

TEST_F(DashTest, StartsTakingTheHerosPartsAndAFullDashTime) {
    EXPECT_EQ(dash->IvorScript.get(), ivor_);
    EXPECT_EQ(dash->rb.get(), hero->get<RigidBody>());
    EXPECT_EQ(dash->anim.get(), anim);
    EXPECT_FLOAT_EQ(dash->DashTime, 0.25f);
    EXPECT_EQ(dash->Direction, 0);
}

TEST_F(DashTest, GoesOnlyTheWayTheHeroFaces) {
    const struct {
        bool right;
        const char* key;
        int direction;
    } cases[] = {{false, "j", 1}, {true, "k", 2}, {true, "j", 0}, {false, "k", 0}, {true, "space", 0}};
    for (auto c : cases) {
        // Clearing Direction by hand drops the previous case's dash before a frame can run it, so
        // each case begins with no dash under way.
        dash->Direction = 0;
        anim->controller = dash_animation();  // back to Idle
        face(c.right);
        tap(c.key);
        SCOPED_TRACE(testing::Message() << (c.right ? "facing right, " : "facing left, ") << c.key);
        EXPECT_EQ(dash->Direction, c.direction);
        EXPECT_EQ(anim->state() == "Dashing", c.direction != 0);
    }
}

TEST_F(DashTest, LeftDashRunsItsTimeThenStopsTheHeroDead) {
    face(false);
    dash->rb->set_velocity({1, -3});
    tap("j");  // the frame that starts the dash sets no velocity yet
    EXPECT_EQ(dash->Direction, 1);
    EXPECT_FLOAT_EQ(velocity().x, 1);

    int dashing_frames = 0;
    // The limit of 10 makes a dash that never ends fail the count below instead of hanging the
    // test.
    while (dash->Direction != 0 && dashing_frames < 10) {
        game->frame(0.1f);
        if (dash->Direction != 0) {
            ++dashing_frames;
            EXPECT_FLOAT_EQ(velocity().x, -8);
            EXPECT_FLOAT_EQ(velocity().y, 0);
        }
    }
    // DashTime goes 0.25, 0.15, 0.05, -0.05 over three frames; the fourth finds it used up and
    // ends the dash.
    EXPECT_EQ(dashing_frames, 3);  // 0.25 s of frames of 0.1 s
    EXPECT_EQ(velocity(), (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(dash->DashTime, 0.25f);
}

TEST_F(DashTest, ANewDashWaitsForTheRunningOne) {
    face(true);
    dash->DashRight();
    game->frame(0.1f);
    face(false);
    dash->rb->set_velocity({2, 1});
    tap("j");  // turned away: the dash velocity is no longer applied and no left dash starts
    EXPECT_EQ(dash->Direction, 2);
    EXPECT_EQ(velocity(), (Vec2{2, 1}));
    // The time runs down even while the hero is turned away: 0.15 after the first frame, 0.05
    // after the tap, -0.05 after this one, and the next frame ends the dash.
    game->frame(0.1f);
    game->frame(0.1f);
    EXPECT_EQ(dash->Direction, 0);  // still over on time
    EXPECT_EQ(velocity(), (Vec2{0, 0}));
}

TEST_F(DashTest, BoundActionsCheckTheFacing) {
    face(true);
    dash->DashLeft();
    EXPECT_EQ(dash->Direction, 0);
    dash->DashRight();
    EXPECT_EQ(dash->Direction, 2);
    face(false);
    // No frame runs in this test, so nothing else would end the right dash, and a running dash
    // blocks a new one.
    dash->Direction = 0;
    dash->DashRight();
    EXPECT_EQ(dash->Direction, 0);
    dash->DashLeft();
    EXPECT_EQ(dash->Direction, 1);
}

}  // namespace
}  // namespace saga
