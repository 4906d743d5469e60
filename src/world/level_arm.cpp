/*
 * Turns a sword hit into two animations, the mechanism's and the lever's own. PoseA holds the
 * state between hits, and both animators are driven from its value before the hit, so they stay in
 * step.
 */
#include "world/level_arm.h"

#include "common/tags.h"
#include "platform/class_builder.h"

namespace saga {

void LevelArm::on_trigger_enter(Collider& other) {
    if (!has_tag(other, tags::Sword)) return;
    // Copied before PoseA flips, because the lever's own trigger is chosen after the flip. In bool
    // mode from PoseA true, the first hit sets TriggerName1 to true and fires TurnR; the second
    // sets it to false and fires TurnL.
    bool p = PoseA;
    if (isBool)
        anim->set_bool(TriggerName1, p);
    else
        anim->set_trigger(p ? TriggerName1 : TriggerName2);
    ActionSound->play();
    PoseA = !p;
    ThisAnim->set_trigger(p ? "TurnR" : "TurnL");
}

void LevelArm::bind(ClassBuilder<LevelArm>& c) {
    c.field("PoseA", &LevelArm::PoseA, "it stands in its first pose (each hit turns it)")
        .field("ThisAnim", &LevelArm::ThisAnim, "its own animator (\"TurnR\" and \"TurnL\")")
        .field("anim", &LevelArm::anim, "the animator of the mechanism it works")
        .field("TriggerName1", &LevelArm::TriggerName1, "the trigger fired from the first pose, or the bool set")
        .field("TriggerName2", &LevelArm::TriggerName2, "the trigger fired from the second pose")
        .field("isBool", &LevelArm::isBool, "it sets the bool TriggerName1 to its pose instead of firing triggers")
        .field("ActionSound", &LevelArm::ActionSound, "played at each hit");
    // The animation parameters it sets, for saga check.
    c.sets_named_by(ParameterType::Bool, &LevelArm::TriggerName1, &LevelArm::anim)
        .when(&LevelArm::isBool, true)
        .sets_named_by(ParameterType::Trigger, &LevelArm::TriggerName1, &LevelArm::anim)
        .when(&LevelArm::isBool, false)
        .sets_named_by(ParameterType::Trigger, &LevelArm::TriggerName2, &LevelArm::anim)
        .when(&LevelArm::isBool, false)
        .sets(ParameterType::Trigger, "TurnR", &LevelArm::ThisAnim)
        .sets(ParameterType::Trigger, "TurnL", &LevelArm::ThisAnim);
}

}  // namespace saga
