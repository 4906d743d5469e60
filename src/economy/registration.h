#pragma once

namespace saga {
class Registry;
// One registration function per source file of this folder, called in order by register.cpp.
void register_skill_handler(Registry& registry);
void register_purse(Registry& registry);
void register_random_gold(Registry& registry);
}  // namespace saga
