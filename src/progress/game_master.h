#pragma once

#include "platform/game.h"

namespace saga {

// The game hub: the one object that outlives scene loads and carries progress between levels.
// The first hub created in the process survives; every later copy removes itself.
class GameMaster : public Behaviour {
public:
    static inline Ref<GameMaster> instance;

    Vec2 lastCheckPointPose;
    bool KeyCave = false;
    bool MoveToNextLevel = false;
    bool takeHelm1 = false;
    bool takeHelm2 = false;
    bool takeHelm3 = false;
    bool takeArmor1 = false;
    bool takeArmor2 = false;
    float currentMaxArmor = 0;
    int skill_Id_1 = 0;
    int skill_Id_2 = 0;
    int skill_Id_3 = 0;
    int skill_Id_4 = 0;
    int skill_Id_5 = 0;

    void awake() override;
    void start() override;
    void killAllSkills();
};

// The hub of the deep levels: only a checkpoint position.
class GameMasterDeep : public Behaviour {
public:
    static inline Ref<GameMasterDeep> instance;

    Vec2 lastCheckPointPose;

    void awake() override;
};

}  // namespace saga
