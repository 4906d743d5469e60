#pragma once

namespace saga {
class Registry;
// Registers every component class of this folder.
void register_common(Registry& registry);
}  // namespace saga
