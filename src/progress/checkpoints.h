#pragma once

#include "platform/object.h"
#include "progress/game_master.h"

namespace saga {

// Saves where the hero restarts: in the hub for this run, in the save store for the next one.
class CheckPoint : public Behaviour {
    SAGA_CLASS(CheckPoint, Behaviour)
public:
    static void bind(ClassBuilder<CheckPoint>& c);
    Ref<Hub> gm;

    void start() override;
    void on_trigger_enter(Collider& other) override;
};

// Deep levels keep their checkpoint in their own hub only; nothing is saved.
class CheckPointDeep : public Behaviour {
    SAGA_CLASS(CheckPointDeep, Behaviour)
public:
    static void bind(ClassBuilder<CheckPointDeep>& c);
    Ref<GameMasterDeep> gm;

    void start() override;
    void on_trigger_enter(Collider& other) override;
};

// Lights a checkpoint's fire when the hero reaches it.
class CheckPointFire : public Behaviour {
    SAGA_CLASS(CheckPointFire, Behaviour)
public:
    static void bind(ClassBuilder<CheckPointFire>& c);
    ObjectRef fire;

    void on_trigger_enter(Collider& other) override;
};

// Removes a hub, so that the next hub created reads the save store afresh.
class DeleteChekPoint : public Behaviour {
    SAGA_CLASS(DeleteChekPoint, Behaviour)
public:
    static void bind(ClassBuilder<DeleteChekPoint>& c);
    ObjectRef RemoveGameMaster;

    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
