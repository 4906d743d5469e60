/*
 * Holds the camera shake switch in one process-wide flag, initially on.
 */
#include "platform/preferences.h"

namespace saga {

namespace {
bool camera_shake = true;
}

bool camera_shake_enabled() { return camera_shake; }
void set_camera_shake_enabled(bool enabled) { camera_shake = enabled; }

}  // namespace saga
