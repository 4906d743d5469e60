#include "platform/camera.h"


#include "platform/class_builder.h"
namespace saga {

void Camera::bind(ClassBuilder<Camera>& c) {
    c.field("view_height", &Camera::view_height).field("background", &Camera::background);
}

}  // namespace saga
