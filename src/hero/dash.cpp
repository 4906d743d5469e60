/*
 * Runs a dash as a small state machine: Direction says whether one is under way, and DashTime
 * counts it down. While it runs, update drives the body and reads no keys; otherwise a key press
 * on the side the hero faces starts one.
 */
#include "hero/dash.h"

#include "common/keys.h"
#include "platform/animator.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Dash::start() {
    IvorScript = object().get<ivor>();
    rb = object().get<RigidBody>();
    anim = object().get<Animator>();
    DashTime = StartDashTime;
}

void Dash::update() { DashIvor(); }

// Each call takes a frame's time off the dash, so it belongs once in a frame. With StartDashTime
// 0.5 and frames of 0.25 s, two calls drive the body and the third ends the dash.
void Dash::DashIvor() {
    if (Direction != 0) {
        if (DashTime <= 0) {
            Direction = 0;
            DashTime = StartDashTime;
            // The end stops the body in both axes and refills the time for the next dash.
            rb->set_velocity({0, 0});
            return;
        }
        DashTime -= game().delta_time();
        // A hero that turned away keeps its own velocity; the dash still runs out on time.
        bool right = IvorScript->watchingRight;
        // The vertical speed is set to 0 as well, so the dash runs level.
        if (Direction == 2 && right) rb->set_velocity({DashSpeed, 0});
        if (Direction == 1 && !right) rb->set_velocity({-DashSpeed, 0});
        return;
    }
    Input& input = game().input();
    if (input.went_down(keys::DashLeft) && !IvorScript->watchingRight) DashLeft();
    else if (input.went_down(keys::DashRight) && IvorScript->watchingRight) DashRight();
}

void Dash::DashLeft() {
    // The scene can call this directly, without the key test in DashIvor, so the facing is checked
    // here too.
    if (IvorScript->watchingRight) return;
    Direction = 1;
    anim->set_trigger("Dash");
}

void Dash::DashRight() {
    if (!IvorScript->watchingRight) return;
    Direction = 2;
    anim->set_trigger("Dash");
}

void Dash::bind(ClassBuilder<Dash>& c) {
    c.field("rb", &Dash::rb, "the hero's body, found when it starts")
        .field("anim", &Dash::anim, "the hero's animator, found when it starts")
        .field("DashSpeed", &Dash::DashSpeed, "speed of a dash, world units per second")
        .field("DashTime", &Dash::DashTime, "seconds left of the dash under way")
        .field("StartDashTime", &Dash::StartDashTime, "seconds a dash lasts")
        .field("Direction", &Dash::Direction, "0: not dashing, 1: left, 2: right")
        .field("IvorScript", &Dash::IvorScript, "the hero, found when it starts")
        .op("DashIvor", &Dash::DashIvor)
        .op("DashLeft", &Dash::DashLeft)
        .op("DashRight", &Dash::DashRight);
    // The animation parameters it sets on its own animator, for saga check.
    c.sets(ParameterType::Trigger, "Dash");
}

}  // namespace saga
