#pragma once

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/rigid_body.h"

namespace saga {

// A mover driven by on-screen direction and jump buttons: a fixed step per physics step while a
// direction is held, and an impulse to jump from the ground.
class Controller : public Behaviour {
    SAGA_CLASS(Controller, Behaviour)
public:
    static void bind(ClassBuilder<Controller>& c);
    float HorizontalSpeed = 0;
    float SpeedX = 0;
    float VerticalImpulse = 0;
    Ref<RigidBody> rb;
    bool IsGrounded = false;

    void start() override;
    void fixed_update() override;
    void on_collision_enter(Collider& other) override;
    void on_collision_exit(Collider& other) override;

    // Both direction buttons turn the object the way it goes, so it never walks backwards.
    void LeftButtonDown();
    void RightButtonDown();
    void Stop();
    void OnClickJump();
};

// A mover that runs its body by velocity from an input value given to `Move`.
class CharController : public Behaviour {
    SAGA_CLASS(CharController, Behaviour)
public:
    static void bind(ClassBuilder<CharController>& c);
    Ref<RigidBody> rb2d;
    float playerSpeed = 0;
    float jumpPower = 0;
    float directionInput = 0;
    bool groundCheck = false;
    bool facingRight = true;

    void start() override;
    void update() override;
    void fixed_update() override;

    void Move(float InputAxis);
    void Jump(bool isJump);
    void Flip();
};

// Runs its body sideways by the on-screen axis and holds it on its line.
class NewMoveScript : public Behaviour {
    SAGA_CLASS(NewMoveScript, Behaviour)
public:
    static void bind(ClassBuilder<NewMoveScript>& c);
    float directionX = 0;
    Ref<RigidBody> rb;

    void start() override;
    void update() override;
};

// Press feedback of a navigation button: it shrinks while pressed.
class NavigationButtons : public Behaviour {
    SAGA_CLASS(NavigationButtons, Behaviour)
public:
    void on_pointer_down() override;
    void on_pointer_up() override;
};

}  // namespace saga
