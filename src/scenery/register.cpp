/*
 * Hands the registry each behaviour class declared in the four scenery headers below. A class
 * added to one of those headers needs its own line here, whether or not it has a `bind`.
 */
#include "scenery/register.h"

#include "platform/registry.h"
#include "scenery/camera.h"
#include "scenery/motions.h"
#include "scenery/pickups.h"
#include "scenery/plants.h"

namespace saga {

void register_scenery(Registry& registry) {
    registry.add<CamerFollow>();
    registry.add<CameraController>();
    registry.add<CameraShake>();
    registry.add<CameraLooksDirection>();
    registry.add<Flash>();
    registry.add<FleshScr>();
    registry.add<ScaleAnim>();
    registry.add<Increasing>();
    registry.add<Tree_opcity>();
    registry.add<Grass>();
    registry.add<X_move>();
    registry.add<y_Rotation>();
}

}  // namespace saga
