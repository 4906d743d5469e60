#pragma once

namespace saga {
class Registry;
// Registers the engine's built-in components (physics, animation, UI, sprites, sound).
void register_platform(Registry& registry);
}  // namespace saga
