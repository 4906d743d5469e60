#pragma once

#include "platform/object.h"
#include "progress/game_master.h"

namespace saga {

// Records the level the hero has reached, and offers the erasing of all progress.
class GlobalSave : public Behaviour {
    SAGA_CLASS(GlobalSave, Behaviour)
public:
    static void bind(ClassBuilder<GlobalSave>& c);
    int LevelNumber = 0;
    Ref<Hub> gm;

    void start() override;
    void on_trigger_enter(Collider& other) override;
    void killAllSaves();
};

}  // namespace saga
