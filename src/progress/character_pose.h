#pragma once

#include "platform/object.h"
#include "progress/game_master.h"

namespace saga {

// On the hero: places it at the hub's last checkpoint when the scene starts.
class CharacterPose : public Behaviour {
    SAGA_CLASS(CharacterPose, Behaviour)
public:
    static void bind(ClassBuilder<CharacterPose>& c);
    Ref<Hub> gm;
    Vec2 NewGamePosition;

    void start() override;
    void NewGameOn();
};

// The same for the deep levels and their hub.
class ChararcterPoseDeep : public Behaviour {
    SAGA_CLASS(ChararcterPoseDeep, Behaviour)
public:
    static void bind(ClassBuilder<ChararcterPoseDeep>& c);
    Ref<GameMasterDeep> gm;
    Vec2 NewGamePosition;

    void start() override;
    void NewGameOn();
};

// Marks a start position in a scene; it does nothing itself.
class StartPosition : public Behaviour {
    SAGA_CLASS(StartPosition, Behaviour)
};

}  // namespace saga
