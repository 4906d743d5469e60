#include "progress/register.h"

#include "platform/registry.h"

namespace saga {

void register_progress(Registry& registry) { (void)registry; }

}  // namespace saga
