/*
 * Stores a fixed level number when the hero enters the trigger, and on request wipes the save
 * store along with progress held in memory.
 */
#include "progress/global_save.h"

#include "common/save_keys.h"
#include "common/tags.h"
#include "economy/purse.h"
#include "platform/class_builder.h"
#include "platform/collider.h"
#include "platform/game.h"

namespace saga {

void GlobalSave::start() { gm = find_hub(game()); }

void GlobalSave::on_trigger_enter(Collider& other) {
    if (is_hero(other)) game().store().set_int(save_keys::LevelOne, LevelNumber);
}

void GlobalSave::killAllSaves() {
    game().store().delete_all();
    // Emptying the store does not reach the purse or the hub, which hold their own values in
    // memory.
    game().values<CoinCounter>().Amount = 0;
    gm->KeyCave = false;
    // Not the origin, so place_hero uses this point as it is, although the saved position is gone.
    gm->lastCheckPointPose = {-1698, -185};
}

void GlobalSave::bind(ClassBuilder<GlobalSave>& c) {
    c.field("LevelNumber", &GlobalSave::LevelNumber, "the level saved as reached (under \"LevelOne\") when the hero touches it")
        .field("gm", &GlobalSave::gm, "the game hub, found when it starts; killAllSaves clears its cave key and restart point")
        .op("killAllSaves", &GlobalSave::killAllSaves);
}

}  // namespace saga
