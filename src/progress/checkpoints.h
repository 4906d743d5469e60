#pragma once

#include "platform/game.h"
#include "progress/game_master.h"

namespace saga {

// Saves where the hero restarts: in the hub for this run, in the save store for the next one.
class CheckPoint : public Behaviour {
public:
    Ref<GameMaster> gm;

    void start() override;
    void on_trigger_enter(Collider& other) override;
};

// Deep levels keep their checkpoint in their own hub only; nothing is saved.
class CheckPointDeep : public Behaviour {
public:
    Ref<GameMasterDeep> gm;

    void start() override;
    void on_trigger_enter(Collider& other) override;
};

// Lights a checkpoint's fire when the hero reaches it.
class CheckPointFire : public Behaviour {
public:
    ObjectRef fire;

    void on_trigger_enter(Collider& other) override;
};

// Removes a hub, so that the next hub created reads the save store afresh.
class DeleteChekPoint : public Behaviour {
public:
    ObjectRef RemoveGameMaster;

    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
