#include "scenery/register.h"

#include "platform/registry.h"

namespace saga {

void register_scenery(Registry& registry) { (void)registry; }

}  // namespace saga
