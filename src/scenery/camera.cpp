#include "scenery/camera.h"

#include <algorithm>

#include "hero/ivor.h"
#include "platform/preferences.h"
#include "platform/registry.h"

namespace saga {

namespace {
// One frame of a smooth follow; a factor above 1 (a long frame) lands on the goal.
void approach(Object& camera, Vec3 goal, float factor) {
    Vec3 at = camera.position();
    camera.set_position(at + (goal - at) * std::clamp(factor, 0.0f, 1.0f));
}
}  // namespace

void CamerFollow::update() { approach(object(), target->position() + offset, smoothSpeed * game().delta_time()); }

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
    if (auto* hero = game().find_component<ivor>()) target = &hero->object();
}

void CameraController::update() {
    if (!target) return;  // no hero in this scene: the camera stays put
    Vec3 at = target->position();
    approach(object(), {at.x, at.y, depth}, speed * game().delta_time());
}

void CameraShake::CameraShaking() {
    if (camera_shake_enabled()) Anim->set_trigger("Shake");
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
