#include "economy/register.h"

#include "economy/registration.h"
#include "platform/registry.h"

namespace saga {

void register_economy(Registry& registry) {
    register_skill_handler(registry);
    register_purse(registry);
    register_random_gold(registry);
}

}  // namespace saga
