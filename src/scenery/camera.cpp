#include "scenery/camera.h"

#include <algorithm>
#include <cmath>

#include "hero/ivor.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/preferences.h"

namespace saga {

namespace {
// One frame of a smooth follow; a factor above 1 (a long frame) lands on the goal.
void approach(Object& camera, Vec3 goal, float factor) {
    Vec3 at = camera.position();
    camera.set_position(at + (goal - at) * std::clamp(factor, 0.0f, 1.0f));
}

// Where the view may centre on one axis: within [low + half, high - half], or the middle when the
// level is narrower than the view.
float keep_within(float at, float low, float high, float half) {
    if (high - low < 2 * half) return (low + high) / 2;
    return std::clamp(at, low + half, high - half);
}
}  // namespace

void LevelFrame::measure(Object& rig, const Game& game) {
    view_ = rig.get_in_children<Camera>();
    // Parts of a level less than a view's width apart are one: the void between would show anyway.
    if (view_) areas_ = solid_areas(game, view_->view_height * view_aspect);
}

void LevelFrame::keep(Object& rig, Vec2 target) const {
    const LevelBounds* area = area_at(areas_, target);
    if (!area || !view_) return;
    float half_height = view_->view_height / 2;
    float half_width = half_height * view_aspect;
    // What the view shows is the rig moved by its animation (the look-ahead, a shake): that is
    // what keeps within the level.
    Vec3 at = rig.position();
    Vec2 view = view_->object().position().xy();
    Vec2 kept{keep_within(view.x, area->left, area->right, half_width), std::max(view.y, area->bottom + half_height)};
    rig.set_position({at.x + kept.x - view.x, at.y + kept.y - view.y, at.z});
}

void CamerFollow::start() {
    frame_.measure(object(), game());
    view_ = object().get_in_children<Camera>();
}

void CamerFollow::update() {
    Vec3 goal = target->position() + offset;
    Vec3 gap = goal - object().position();
    // A jump further than the view shows (a teleport, a start far from the rig) cuts to the
    // target instead of sweeping across the level.
    if (view_ && std::hypot(gap.x, gap.y) > view_->view_height) object().set_position(goal);
    else approach(object(), goal, smoothSpeed * game().delta_time());
    frame_.keep(object(), target->position().xy());
}

void CamerFollow::StartCamPosition() { StartCamPos = true; }

void CamerFollow::CameraLeft() {
    if (!CamToLeft || !StartCamPos) return;
    CamToRight = true;
    CamToLeft = false;
}

void CamerFollow::CameraRight() {
    if (!CamToRight) return;
    CamToRight = false;
    CamToLeft = true;
}

void CameraController::awake() {
    if (target) return;
    if (Ref<ivor> hero = find_hero(game())) target = &hero->object();
}

void CameraController::start() { frame_.measure(object(), game()); }

void CameraController::update() {
    if (!target) return;  // no hero in this scene: the camera stays put
    Vec3 goal = target->position();
    approach(object(), {goal.x, goal.y, depth}, speed * game().delta_time());
    frame_.keep(object(), goal.xy());
}

void CameraShake::CameraShaking() {
    if (game().values<Preferences>().camera_shake) Anim->set_trigger("Shake");
}

void CameraLooksDirection::CameraLooksLeft() { anim->set_bool("LooksLeft", true); }

void CameraLooksDirection::CameraLooksRight() { anim->set_bool("LooksLeft", false); }

void CamerFollow::bind(ClassBuilder<CamerFollow>& c) {
    c.field("target", &CamerFollow::target, "the object followed")
        .field("smoothSpeed", &CamerFollow::smoothSpeed, "share of the way left covered, per second")
        .field("offset", &CamerFollow::offset, "added to the target's position, world units")
        .field("CamToRight", &CamerFollow::CamToRight, "CameraRight may act (look-ahead bookkeeping; the follow ignores it)")
        .field("CamToLeft", &CamerFollow::CamToLeft, "CameraLeft may act (look-ahead bookkeeping; the follow ignores it)")
        .field("StartCamPos", &CamerFollow::StartCamPos, "set by StartCamPosition; until then CameraLeft does nothing")
        .op("StartCamPosition", &CamerFollow::StartCamPosition)
        .op("CameraLeft", &CamerFollow::CameraLeft)
        .op("CameraRight", &CamerFollow::CameraRight);
}

void CameraController::bind(ClassBuilder<CameraController>& c) {
    c.field("speed", &CameraController::speed, "share of the way left covered, per second")
        .field("target", &CameraController::target, "the object followed (none: the hero, found when it awakes)");
}

void CameraShake::bind(ClassBuilder<CameraShake>& c) {
    c.field("Anim", &CameraShake::Anim, "the camera rig's animator (\"Shake\")")
        .op("CameraShaking", &CameraShake::CameraShaking);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Shake", &CameraShake::Anim);
}

void CameraLooksDirection::bind(ClassBuilder<CameraLooksDirection>& c) {
    c.field("anim", &CameraLooksDirection::anim, "the camera rig's animator (\"LooksLeft\")")
        .op("CameraLooksLeft", &CameraLooksDirection::CameraLooksLeft)
        .op("CameraLooksRight", &CameraLooksDirection::CameraLooksRight);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "LooksLeft", &CameraLooksDirection::anim);
}

}  // namespace saga
