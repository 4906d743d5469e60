#include "bosses/register.h"

#include "platform/registry.h"

namespace saga {

void register_bosses(Registry& registry) { (void)registry; }

}  // namespace saga
