/*
 * Adds Hub, the one component class registered from here.
 */
#include "common/register.h"

#include "common/hub.h"
#include "platform/registry.h"

namespace saga {

void register_common(Registry& registry) { registry.add<Hub>(); }

}  // namespace saga
