#pragma once

namespace saga {
class Registry;
// Registers every component class of this subsystem.
void register_scripting(Registry& registry);
}  // namespace saga
