#include "enemies/register.h"

#include "platform/registry.h"

namespace saga {

void register_enemies(Registry& registry) { (void)registry; }

}  // namespace saga
