#include "hero/register.h"

#include "platform/registry.h"

namespace saga {

void register_hero(Registry& registry) { (void)registry; }

}  // namespace saga
