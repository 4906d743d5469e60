#pragma once

#include "common/hub.h"
#include "common/tags.h"
#include "platform/game.h"

namespace saga {

// The game hub: the one object that outlives scene loads and carries progress between levels.
// The first hub created in the game survives; every later copy removes itself.
class GameMaster : public Hub {
    SAGA_CLASS(GameMaster, Hub)
public:
    static void bind(ClassBuilder<GameMaster>& c);
    struct Values {
        Ref<GameMaster> instance;
    };

    void awake() override;
    void start() override;
    void killAllSkills();
};

// The hub of the deep levels: only a checkpoint position.
class GameMasterDeep : public Behaviour {
    SAGA_CLASS(GameMasterDeep, Behaviour)
public:
    static void bind(ClassBuilder<GameMasterDeep>& c);
    struct Values {
        Ref<GameMasterDeep> instance;
    };

    Vec2 lastCheckPointPose;

    void awake() override;
};

// The deep levels' hub of the scene ("GM2"); null when there is none.
inline Ref<GameMasterDeep> find_deep_hub(Game& game) { return game.find_tagged<GameMasterDeep>(tags::GM2); }

}  // namespace saga
