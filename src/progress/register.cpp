/*
 * Adds this folder's component types to the registry in a single call. The types that have fields
 * or operations to offer describe them in their own bind functions, so this list holds just the
 * type names. A new component here needs its header included above and its own line below.
 */
#include "progress/register.h"

#include "platform/registry.h"
#include "progress/character_pose.h"
#include "progress/checkpoints.h"
#include "progress/game_master.h"
#include "progress/global_save.h"
#include "progress/instantiane_gm_here.h"
#include "progress/level_menu.h"
#include "progress/level_transitions.h"
#include "progress/loader.h"
#include "progress/main_menu.h"
#include "progress/menu_helpers.h"
#include "progress/pause_menu.h"
#include "progress/settings_menu.h"
#include "progress/start_handler.h"

namespace saga {

void register_progress(Registry& registry) {
    registry.add<CharacterPose>();
    registry.add<ChararcterPoseDeep>();
    registry.add<StartPosition>();
    registry.add<CheckPoint>();
    registry.add<CheckPointDeep>();
    registry.add<CheckPointFire>();
    registry.add<DeleteChekPoint>();
    registry.add<GameMaster>();
    registry.add<GameMasterDeep>();
    registry.add<GlobalSave>();
    registry.add<InstantianeGMHere>();
    registry.add<LeveSavelController>();
    // The base of the five exit classes that follow. They are separate types because each keeps
    // its own class-wide destination.
    registry.add<LevelTransition>();
    registry.add<Cave2_ToCave>();
    registry.add<FromDG_toValley>();
    registry.add<FromValleyToCave>();
    registry.add<FromcCaveToValley>();
    registry.add<FromMirkwood>();
    registry.add<NextLevelTransition>();
    registry.add<CurrentLevelName>();
    registry.add<FastTrevel>();
    registry.add<Loader>();
    registry.add<MainMenu>();
    registry.add<ContinueLogic>();
    registry.add<TestForPause>();
    registry.add<TurnOffUI>();
    // Has no bind of its own: it offers no fields or operations, just its start.
    registry.add<StopTime>();
    registry.add<TimeManager>();
    registry.add<HideTimer>();
    registry.add<Ex_link>();
    registry.add<Of_UI_DeadPanel>();
    registry.add<Pause_Menu>();
    registry.add<Start_handler>();
    registry.add<SettingsMenu>();
    // This and the next type come from the settings menu's header.
    registry.add<OnScreenButtons>();
    registry.add<MenuColumn>();
}

}  // namespace saga
