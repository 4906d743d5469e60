#include "progress/global_save.h"

#include "economy/purse.h"
#include "platform/physics.h"
#include "progress/registration.h"
#include "progress/tagged.h"

namespace saga {

void GlobalSave::start() { gm = find_tagged<GameMaster>(game(), "GM"); }

void GlobalSave::on_trigger_enter(Collider& other) {
    if (is_hero(other)) game().store().set_int("LevelOne", LevelNumber);
}

void GlobalSave::killAllSaves() {
    game().store().delete_all();
    CoinCounter::Amount = 0;
    gm->KeyCave = false;
    gm->lastCheckPointPose = {-1698, -185};
}

void register_global_save(Registry& registry) {
    registry.add<GlobalSave>("GlobalSave")
        .field("LevelNumber", &GlobalSave::LevelNumber)
        .field("gm", &GlobalSave::gm)
        .op("killAllSaves", &GlobalSave::killAllSaves);
}

}  // namespace saga
