/*
 * Drives the movement controls by calling their button handlers or setting the touch axis, then
 * runs frames and reads back position, scale and velocity. A control holds its RigidBody once it
 * has started, so the body is added before the control and a frame runs before the control is
 * used. Physics advances in steps of 0.02 s, so the length of a frame decides how many steps a
 * check covers.
 */
#include "hero/controls.h"

#include "platform/collider.h"
#include "platform/rigid_body.h"
#include "support/gameplay_fixture.h"

namespace saga {
namespace {

struct ControlsTest : GameplayFixture {
    // A weightless body, so that only the controls move it.
    Object* body(const std::string& name) {
        Object* o = object(name);
        add<RigidBody>(o)->set_gravity_scale(0);
        add<BoxCollider>(o);
        return o;
    }
};

TEST_F(ControlsTest, ControllerStepsAFixedDistancePerPhysicsStepAndFacesItsWay) {
    Object* o = body("Mover");
    auto* c = add<Controller>(o);
    c->HorizontalSpeed = 0.5f;
    game->frame(0.01f);  // started, no physics step yet
    EXPECT_EQ(c->rb.get(), o->get<RigidBody>());

    c->RightButtonDown();
    // The 0.01 s of the first frame stays in the running total: 0.05, 0.07 and 0.13 s make 2, 3
    // and 6 steps, each half a step from a boundary, so rounding cannot add or lose one. Two steps
    // of 0.5 give 1.0.
    game->frame(0.04f);  // two physics steps
    EXPECT_FLOAT_EQ(o->position().x, 1.0f);
    EXPECT_FLOAT_EQ(o->local_scale().x, 1);

    // Holding left after right turns the object round as well as moving it back.
    c->LeftButtonDown();
    EXPECT_FLOAT_EQ(c->SpeedX, -0.5f);
    game->frame(0.02f);
    EXPECT_FLOAT_EQ(o->position().x, 0.5f);
    EXPECT_FLOAT_EQ(o->local_scale().x, -1);

    c->Stop();
    game->frame(0.06f);
    EXPECT_FLOAT_EQ(o->position().x, 0.5f);
    // The press itself sets the facing; no frame runs before the scale is read.
    c->RightButtonDown();
    EXPECT_FLOAT_EQ(o->local_scale().x, 1);
}

TEST_F(ControlsTest, ControllerJumpsOnlyFromTheGround) {
    Object* o = body("Mover");
    auto* c = add<Controller>(o);
    c->VerticalImpulse = 4;
    Object* ground = object("Floor", "Ground");
    auto* floor = add<BoxCollider>(ground);
    Object* rock = object("Rock", "Wall");
    auto* wall = add<BoxCollider>(rock);
    game->frame(0.01f);

    // The single frame of 0.01 s runs no physics step, so contacts come only from the handler
    // calls below and nothing but a jump changes the velocity.
    c->OnClickJump();
    EXPECT_FLOAT_EQ(c->rb->velocity().y, 0);

    c->on_collision_enter(*wall);
    EXPECT_FALSE(c->IsGrounded);
    c->on_collision_enter(*floor);
    EXPECT_TRUE(c->IsGrounded);
    c->OnClickJump();
    EXPECT_FLOAT_EQ(c->rb->velocity().y, 4);  // one impulse of 4 on a body of 1 kg
    c->OnClickJump();
    EXPECT_FLOAT_EQ(c->rb->velocity().y, 8);  // one impulse per press

    // Leaving a wall must not clear the ground contact, or a hero brushing past one could no
    // longer jump.
    c->on_collision_exit(*wall);
    EXPECT_TRUE(c->IsGrounded);
    c->on_collision_exit(*floor);
    EXPECT_FALSE(c->IsGrounded);
    c->OnClickJump();
    EXPECT_FLOAT_EQ(c->rb->velocity().y, 8);
}

TEST_F(ControlsTest, CharControllerMovesByVelocityAndFlipsToItsInput) {
    Object* o = body("Runner");
    o->set_local_scale({2, 1, 1});
    auto* c = add<CharController>(o);
    c->playerSpeed = 3;
    c->jumpPower = 7;
    game->frame(0.01f);

    c->Move(-1);
    game->frame(0.02f);
    EXPECT_FALSE(c->facingRight);
    // The flip negates the x scale and keeps its size, 2 to -2 and back, so a scaled object is not
    // reset to 1.
    EXPECT_FLOAT_EQ(o->local_scale().x, -2);
    EXPECT_FLOAT_EQ(c->rb2d->velocity().x, -3);

    c->Move(1);
    game->frame(0.02f);
    EXPECT_TRUE(c->facingRight);
    EXPECT_FLOAT_EQ(o->local_scale().x, 2);
    EXPECT_FLOAT_EQ(c->rb2d->velocity().x, 3);

    EXPECT_EQ(count("hey"), 2);
    EXPECT_EQ(count("-1"), 1);
    // The earlier "-1" is not counted here, so a message has to match as a whole.
    EXPECT_EQ(count("1"), 1);
    c->Move(0.25f);
    EXPECT_EQ(count("0.25"), 1);
}

TEST_F(ControlsTest, CharControllerJumpsEvenInTheAir) {
    Object* o = body("Runner");
    auto* c = add<CharController>(o);
    c->jumpPower = 7;
    game->frame(0.01f);
    c->rb2d->set_velocity({2, -5});  // falling, far from any ground
    c->Jump(false);
    // The jump replaces the vertical speed and keeps the horizontal one; adding 7 to the fall of
    // -5 would give 2.
    EXPECT_FLOAT_EQ(c->rb2d->velocity().x, 2);
    EXPECT_FLOAT_EQ(c->rb2d->velocity().y, 7);
}

TEST_F(ControlsTest, NewMoveScriptRunsByTheOnScreenAxisAndHoldsItsHeight) {
    Object* o = object("Walker");
    add<RigidBody>(o);  // with gravity
    add<BoxCollider>(o);
    auto* m = add<NewMoveScript>(o);
    game->input().set_touch_axis("Horizontal", 0.5f);
    frames(30, 0.02f);
    EXPECT_FLOAT_EQ(m->directionX, 0.5f);
    EXPECT_FLOAT_EQ(m->rb->velocity().x, 5);
    EXPECT_FLOAT_EQ(m->rb->velocity().y, 0);
    // An axis of 0.5 gives a speed of 5, or 0.1 units a step. The first of the 30 steps runs
    // before the speed is set, so 29 of them move the object.
    EXPECT_NEAR(o->position().x, 29 * 0.1f, 1e-3);
    // Gravity acts only within each step before the velocity is reset: no free fall (1.8 units).
    EXPECT_GT(o->position().y, -0.15f);
}

TEST_F(ControlsTest, NavigationButtonShrinksWhilePressed) {
    Object* o = object("Back");
    add<NavigationButtons>(o);
    game->frame(0.01f);
    game->pointer_down(o);
    // Both sizes are fixed values, z included, and not factors of the scale the object had before.
    EXPECT_EQ(o->local_scale(), Vec3(100, 100, 0));
    game->pointer_up(o);
    EXPECT_EQ(o->local_scale(), Vec3(120, 120, 0));
}

}  // namespace
}  // namespace saga
