#pragma once

namespace saga {

// The player's preferences that gameplay reads. The desktop sets them from its settings file;
// headless runs keep the defaults.
bool camera_shake_enabled();
void set_camera_shake_enabled(bool enabled);

}  // namespace saga
