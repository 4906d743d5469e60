#pragma once

namespace saga {
class Registry;
// One registration function per source file of this folder, called in order by register.cpp.
void register_global_save(Registry& registry);
void register_start_handler(Registry& registry);
void register_game_master(Registry& registry);
void register_character_pose(Registry& registry);
void register_instantiane_gm_here(Registry& registry);
void register_checkpoints(Registry& registry);
void register_level_transitions(Registry& registry);
void register_level_menu(Registry& registry);
void register_main_menu(Registry& registry);
void register_pause_menu(Registry& registry);
void register_loader(Registry& registry);
void register_menu_helpers(Registry& registry);
}  // namespace saga
