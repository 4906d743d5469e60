#pragma once

#include "common/tags.h"
#include "platform/game.h"

namespace saga {

// What every subsystem reads of the game hub: the restart point, the cave key, the transition
// flag, the worn equipment, the armour cap and the skills loaded from the save store. The hub
// itself, which keeps these across scene loads, is `GameMaster`.
class Hub : public Behaviour {
    SAGA_CLASS(Hub, Behaviour)
public:
    static void bind(ClassBuilder<Hub>& c);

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

    // The worn flags to and from the save store, where they outlast a restart.
    void save_worn();
    void load_worn();

protected:
    Hub() = default;
};

// The hub of the scene ("GM"); null when there is none, and a null hub used is a missing
// reference that logs once and goes on.
inline Ref<Hub> find_hub(Game& game) { return game.find_tagged<Hub>(tags::GM); }

}  // namespace saga
