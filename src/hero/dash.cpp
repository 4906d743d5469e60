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

void Dash::DashIvor() {
    if (Direction != 0) {
        if (DashTime <= 0) {
            Direction = 0;
            DashTime = StartDashTime;
            rb->set_velocity({0, 0});
            return;
        }
        DashTime -= game().delta_time();
        // A hero that turned away keeps its own velocity; the dash still runs out on time.
        bool right = IvorScript->watchingRight;
        if (Direction == 2 && right) rb->set_velocity({DashSpeed, 0});
        if (Direction == 1 && !right) rb->set_velocity({-DashSpeed, 0});
        return;
    }
    Input& input = game().input();
    if (input.went_down(keys::DashLeft) && !IvorScript->watchingRight) DashLeft();
    else if (input.went_down(keys::DashRight) && IvorScript->watchingRight) DashRight();
}

void Dash::DashLeft() {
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
    c.field("rb", &Dash::rb)
        .field("anim", &Dash::anim)
        .field("DashSpeed", &Dash::DashSpeed)
        .field("DashTime", &Dash::DashTime)
        .field("StartDashTime", &Dash::StartDashTime)
        .field("Direction", &Dash::Direction)
        .field("IvorScript", &Dash::IvorScript)
        .op("DashIvor", &Dash::DashIvor)
        .op("DashLeft", &Dash::DashLeft)
        .op("DashRight", &Dash::DashRight);
    // The animation parameters it sets on its own animator, for saga check.
    c.sets(ParameterType::Trigger, "Dash");
}

}  // namespace saga
