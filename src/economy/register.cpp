#include "economy/register.h"

#include "platform/registry.h"

namespace saga {

void register_economy(Registry& registry) { (void)registry; }

}  // namespace saga
