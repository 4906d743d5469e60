/*
 * Holds three separate ways to move a figure, and the press feedback of a button. The first shifts
 * the position by a fixed step, the second sets the body's velocity from a stored input, and the
 * third reads the touch axis itself on every frame. Each mover fetches its body in start, before
 * its other methods can use it. Input arrives between physics steps and is kept in a field by the
 * first two, so the run goes on until another call changes it.
 */
#include "common/tags.h"
#include "hero/controls.h"
#include "platform/class_builder.h"
#include "platform/game.h"


namespace saga {

void Controller::start() { rb = object().get<RigidBody>(); }

void Controller::fixed_update() {
    Object& o = object();
    // The step is turned by the object's rotation but not by its scale, so mirroring the figure
    // leaves the direction to the sign of SpeedX. No time factor is applied: at 50 physics steps a
    // second, 0.1 covers 5 units a second.
    o.set_position(o.position() + o.rotation().rotate({SpeedX, 0, 0}));
}

void Controller::on_collision_enter(Collider& other) {
    if (has_tag(other, tags::Ground)) IsGrounded = true;
}

void Controller::on_collision_exit(Collider& other) {
    if (has_tag(other, tags::Ground)) IsGrounded = false;
}

void Controller::LeftButtonDown() {
    SpeedX = -HorizontalSpeed;
    // The whole scale is replaced, so any other size the object had is lost.
    object().set_local_scale({-1, 1, 1});
}

void Controller::RightButtonDown() {
    SpeedX = HorizontalSpeed;
    object().set_local_scale({1, 1, 1});
}

void Controller::Stop() { SpeedX = 0; }

void Controller::OnClickJump() {
    // An impulse, so the speed gained depends on the body's mass: 10 on a mass of 2 adds 5 units
    // per second.
    if (IsGrounded) rb->add_impulse({0, VerticalImpulse});
}

void CharController::start() { rb2d = object().get<RigidBody>(); }

void CharController::update() {
    // Input 0 matches neither test, so a figure that stops keeps its last facing.
    if (directionInput < 0 && facingRight) Flip();
    if (directionInput > 0 && !facingRight) Flip();
    // Never cleared, so a jump is allowed in the air as well.
    groundCheck = true;
}

// The vertical speed is passed through so that falls and jumps go on while it runs. Input 0.5 with
// playerSpeed 8 gives 4 sideways.
void CharController::fixed_update() { rb2d->set_velocity({directionInput * playerSpeed, rb2d->velocity().y}); }

void CharController::Move(float InputAxis) {
    game().log().write("hey");
    directionInput = InputAxis;
    game().log().write("", static_cast<double>(InputAxis));
}

void CharController::Jump(bool) {
    // The upward speed is set, not added: with jumpPower 10, a body falling at 6 leaves at 10, not
    // 4. The argument is ignored.
    if (groundCheck) rb2d->set_velocity({rb2d->velocity().x, jumpPower});
}

void CharController::Flip() {
    facingRight = !facingRight;
    // Negating x keeps the figure's size. The flag and the sign have to change together, since
    // update trusts the flag.
    Vec3 s = object().local_scale();
    object().set_local_scale({-s.x, s.y, s.z});
}

void NewMoveScript::start() { rb = object().get<RigidBody>(); }

void NewMoveScript::update() {
    directionX = game().input().touch_axis("Horizontal");
    // The vertical speed is put to 0 on every frame, so no fall builds up.
    rb->set_velocity({directionX * 10, 0});
}

void NavigationButtons::on_pointer_down() { object().set_local_scale({100, 100, 0}); }

// Release sets a fixed 120 rather than the size before the press, so a button laid out at another
// scale ends at 120.
void NavigationButtons::on_pointer_up() { object().set_local_scale({120, 120, 0}); }

void Controller::bind(ClassBuilder<Controller>& c) {
    c.field("HorizontalSpeed", &Controller::HorizontalSpeed, "run speed the left and right buttons set, world units per physics step")
        .field("SpeedX", &Controller::SpeedX, "current run along its x axis, world units per physics step")
        .field("VerticalImpulse", &Controller::VerticalImpulse, "upward impulse of a jump, newton-seconds")
        .field("rb", &Controller::rb, "its body, found when it starts")
        .field("IsGrounded", &Controller::IsGrounded, "touching something tagged ground: it may jump")
        .op("LeftButtonDown", &Controller::LeftButtonDown)
        .op("RightButtonDown", &Controller::RightButtonDown)
        .op("Stop", &Controller::Stop)
        .op("OnClickJump", &Controller::OnClickJump);
}

void CharController::bind(ClassBuilder<CharController>& c) {
    c.field("rb2d", &CharController::rb2d, "its body, found when it starts")
        .field("playerSpeed", &CharController::playerSpeed, "run speed at full input, world units per second")
        .field("jumpPower", &CharController::jumpPower, "upward speed of a jump, world units per second")
        .field("directionInput", &CharController::directionInput, "the last axis given to Move (-1 to 1): its sign turns the figure")
        .field("groundCheck", &CharController::groundCheck, "a jump is allowed (set every frame, never cleared)")
        .field("facingRight", &CharController::facingRight, "it faces right")
        .op("Move", &CharController::Move)
        .op("Jump", &CharController::Jump)
        .op("Flip", &CharController::Flip);
}

void NewMoveScript::bind(ClassBuilder<NewMoveScript>& c) {
    c.field("directionX", &NewMoveScript::directionX, "the touch axis \"Horizontal\" this frame; the run speed is ten times it, world units per second")
        .field("rb", &NewMoveScript::rb, "its body, found when it starts");
}

}  // namespace saga
