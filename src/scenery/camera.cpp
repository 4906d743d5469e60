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

void CamerFollow::start() {
    level_ = solid_bounds(game());
    view_ = object().get_in_children<Camera>();
}

void CamerFollow::update() {
    Vec3 goal = target->position() + offset;
    Vec3 gap = goal - object().position();
    // A jump further than the view shows (a teleport, a start far from the rig) cuts to the
    // target instead of sweeping across the level.
    if (view_ && std::hypot(gap.x, gap.y) > view_->view_height) object().set_position(goal);
    else approach(object(), goal, smoothSpeed * game().delta_time());
    if (!level_ || !view_) return;
    float half_height = view_->view_height / 2;
    float half_width = half_height * view_aspect;
    Vec3 at = object().position();
    at.x = keep_within(at.x, level_->left, level_->right, half_width);
    at.y = std::max(at.y, level_->bottom + half_height);
    object().set_position(at);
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

void CameraController::update() {
    if (!target) return;  // no hero in this scene: the camera stays put
    Vec3 at = target->position();
    approach(object(), {at.x, at.y, depth}, speed * game().delta_time());
}

void CameraShake::CameraShaking() {
    if (game().values<Preferences>().camera_shake) Anim->set_trigger("Shake");
}

void CameraLooksDirection::CameraLooksLeft() { anim->set_bool("LooksLeft", true); }

void CameraLooksDirection::CameraLooksRight() { anim->set_bool("LooksLeft", false); }

void CamerFollow::bind(ClassBuilder<CamerFollow>& c) {
    c.field("target", &CamerFollow::target)
        .field("smoothSpeed", &CamerFollow::smoothSpeed)
        .field("offset", &CamerFollow::offset)
        .field("CamToRight", &CamerFollow::CamToRight)
        .field("CamToLeft", &CamerFollow::CamToLeft)
        .field("StartCamPos", &CamerFollow::StartCamPos)
        .op("StartCamPosition", &CamerFollow::StartCamPosition)
        .op("CameraLeft", &CamerFollow::CameraLeft)
        .op("CameraRight", &CamerFollow::CameraRight);
}

void CameraController::bind(ClassBuilder<CameraController>& c) {
    c.field("speed", &CameraController::speed)
        .field("target", &CameraController::target);
}

void CameraShake::bind(ClassBuilder<CameraShake>& c) {
    c.field("Anim", &CameraShake::Anim)
        .op("CameraShaking", &CameraShake::CameraShaking);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Shake", &CameraShake::Anim);
}

void CameraLooksDirection::bind(ClassBuilder<CameraLooksDirection>& c) {
    c.field("anim", &CameraLooksDirection::anim)
        .op("CameraLooksLeft", &CameraLooksDirection::CameraLooksLeft)
        .op("CameraLooksRight", &CameraLooksDirection::CameraLooksRight);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "LooksLeft", &CameraLooksDirection::anim);
}

}  // namespace saga
