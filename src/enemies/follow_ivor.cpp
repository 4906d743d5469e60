/*
 * Walks a companion after a tagged target and picks its animation from the distance. awake fetches
 * the animator and start finds the target, both of which update relies on. Each update first moves
 * with the speed left by the previous frame, then sets the speed and the animation state for the
 * next one.
 */
#include "enemies/follow_ivor.h"

#include "enemies/conventions.h"
#include "platform/animator.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void FollowIvor::awake() { animator = object().get<Animator>(); }

void FollowIvor::start() { target = game().find_with_tag(TargetTeg); }

void FollowIvor::update() {
    Vec3 at = target->position();
    Distance = (at - thisObject->position()).length();
    // The walk uses the speed the previous frame's sight test left, so she sets off a frame late.
    if (distance_2d(object().position(), at) > stoppingDistance) {
        approach(object(), at, speed * game().delta_time());
        Fliping();
    }
    if (Distance >= valueDistance) {
        // With the speed at zero, the approach in the next frame covers no ground, so a target out
        // of sight is not followed.
        speed = 0;
        Fliping();
        State(CharState::Idle);
    }
    // With a sight radius of 10 and a stopping distance of 2, a target at 12 gives Idle and one at
    // 6 gives Run. At 1.5 Run is set first and Attack replaces it below, so that test must stay
    // last.
    if (Distance < valueDistance && Distance != stoppingDistance) {
        speed = setSpeed;
        Fliping();
        State(CharState::Run);
    }
    if (Distance <= stoppingDistance) State(CharState::Attack);
}

void FollowIvor::Fliping() {
    // Calling this more than once in a frame does no harm: after a turn the target is no longer on
    // the local right.
    if (on_local_right(object(), target->position())) FlipRight();
}

// The animator receives the plain number of the enumerator, so reordering CharState would change
// which animation each state selects.
void FollowIvor::State(CharState s) { animator->set_integer("State", static_cast<int>(s)); }

void FollowIvor::bind(ClassBuilder<FollowIvor>& c) {
    c.field("speed", &FollowIvor::speed, "world units per second, as the previous frame left it")
        .field("setSpeed", &FollowIvor::setSpeed, "walking speed, world units per second")
        .field("stoppingDistance", &FollowIvor::stoppingDistance, "it stands (and attacks) this near the target, world units")
        .field("thisObject", &FollowIvor::thisObject, "where the distance to the target is measured from")
        .field("target", &FollowIvor::target, "what it follows, found by TargetTeg when it starts")
        .field("Distance", &FollowIvor::Distance, "distance to the target at the last frame, world units")
        .field("animator", &FollowIvor::animator, "its animator, found when it is made")
        .field("valueDistance", &FollowIvor::valueDistance, "sight radius, world units: farther away it stands idle")
        .field("TargetTeg", &FollowIvor::TargetTeg, "the tag of what it follows")
        .field("RA", &FollowIvor::RA)
        .field("Stop", &FollowIvor::Stop)
        .op("Fliping", &FollowIvor::Fliping)
        .op("mIdle", &FollowIvor::mIdle)
        .op("mRun", &FollowIvor::mRun)
        .op("MonsterAttack", &FollowIvor::MonsterAttack)
        .op("StopMonser", &FollowIvor::StopMonser);
    // The animation parameters it sets on its own animator, for saga check.
    c.sets(ParameterType::Int, "State");
    // The tag of what it follows, for saga check.
    c.tag_field(&FollowIvor::TargetTeg);
}

}  // namespace saga
