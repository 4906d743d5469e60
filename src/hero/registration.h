#pragma once

namespace saga {
class Registry;
// One registration function per source file of this folder, called in order by register.cpp.
void register_unit(Registry& registry);
void register_spear(Registry& registry);
void register_ivor(Registry& registry);
void register_knock_downs(Registry& registry);
void register_death_zone(Registry& registry);
void register_gauges(Registry& registry);
void register_effects(Registry& registry);
void register_sounds(Registry& registry);
}  // namespace saga
