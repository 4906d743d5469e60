#include "progress/register.h"

#include "platform/registry.h"
#include "progress/registration.h"

namespace saga {

void register_progress(Registry& registry) {
    register_global_save(registry);
    register_start_handler(registry);
    register_game_master(registry);
    register_character_pose(registry);
    register_instantiane_gm_here(registry);
    register_checkpoints(registry);
    register_level_transitions(registry);
    register_level_menu(registry);
    register_main_menu(registry);
    register_pause_menu(registry);
    register_loader(registry);
    register_menu_helpers(registry);
}

}  // namespace saga
