#pragma once

namespace saga {
class Registry;
// Registers every component class of this subsystem.
void register_world(Registry& registry);
}  // namespace saga
