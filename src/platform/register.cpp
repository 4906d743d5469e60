#include "platform/register.h"

#include "platform/animation.h"
#include "platform/lifetime.h"
#include "platform/physics.h"
#include "platform/ui.h"

namespace saga {

void register_platform(Registry& registry) {
    register_physics(registry);
    register_animation(registry);
    register_ui(registry);
    register_lifetime(registry);
}

}  // namespace saga
