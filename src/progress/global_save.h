#pragma once

#include "platform/game.h"
#include "progress/game_master.h"

namespace saga {

// Records the level the hero has reached, and offers the erasing of all progress.
class GlobalSave : public Behaviour {
public:
    int LevelNumber = 0;
    Ref<GameMaster> gm;

    void start() override;
    void on_trigger_enter(Collider& other) override;
    void killAllSaves();
};

}  // namespace saga
