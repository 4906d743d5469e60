#pragma once

namespace saga {
class Registry;
// Registers every component class of this subsystem.
void register_bosses(Registry& registry);
}  // namespace saga
