/*
 * Registers a camera's fields and, when the component is added, enters the camera in the game's
 * list of cameras.
 */
#include "platform/camera.h"


#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Camera::bind(ClassBuilder<Camera>& c) {
    c.field("view_height", &Camera::view_height, "world units visible from top to bottom").field("background", &Camera::background, "colour drawn where nothing is");
}

void Camera::on_added() { game().add_camera(this); }

}  // namespace saga
