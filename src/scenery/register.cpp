#include "scenery/register.h"

#include "platform/registry.h"
#include "scenery/camera.h"

namespace saga {

void register_scenery(Registry& registry) { register_camera(registry); }

}  // namespace saga
