#include "scripting/register.h"

#include "platform/registry.h"

namespace saga {

void register_scripting(Registry& registry) { (void)registry; }

}  // namespace saga
