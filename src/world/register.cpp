#include "world/register.h"

#include "platform/registry.h"

namespace saga {

void register_world(Registry& registry) { (void)registry; }

}  // namespace saga
