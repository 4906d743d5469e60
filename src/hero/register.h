#pragma once

namespace saga {
class Registry;
// Registers every component class of this subsystem.
void register_hero(Registry& registry);
}  // namespace saga
