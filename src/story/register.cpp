#include "story/register.h"

#include "platform/registry.h"

namespace saga {

void register_story(Registry& registry) { (void)registry; }

}  // namespace saga
