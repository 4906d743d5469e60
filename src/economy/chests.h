#pragma once

#include "platform/collider.h"
#include "platform/game.h"

namespace saga {

// A treasure chest of the world that remembers, for the run of the game, that the hero has been
// at it: from then on it hides its treasure, in this scene and whenever the scene comes back.
// Each chest class keeps its own class-wide `IsChestEmpty` (in its `Values`); nothing saves it.
class RememberedChest : public Behaviour {
    SAGA_CLASS(RememberedChest, Behaviour)
public:
    static void bind(ClassBuilder<RememberedChest>& c);
    ObjectRef Gold;

    void update() override;
    void on_trigger_enter(Collider& other) override;

protected:
    RememberedChest() = default;
    virtual bool& remembered() = 0;  // the chest class's class-wide flag in this game
};

#define SAGA_REMEMBERED_CHEST(Name)                    \
    class Name : public RememberedChest {              \
        SAGA_CLASS(Name, RememberedChest)              \
    public:                                            \
        static void bind(ClassBuilder<Name>& c);       \
        struct Values {                                \
            bool IsChestEmpty = false;                 \
        };                                             \
                                                       \
    private:                                           \
        bool& remembered() override { return game().values<Name>().IsChestEmpty; } \
    };

SAGA_REMEMBERED_CHEST(Chest)
SAGA_REMEMBERED_CHEST(Chest1)
SAGA_REMEMBERED_CHEST(Chest2)
SAGA_REMEMBERED_CHEST(Chest3)
SAGA_REMEMBERED_CHEST(Chest4)
#undef SAGA_REMEMBERED_CHEST

// Fills all five remembered chests again.
class ResetChests : public Behaviour {
    SAGA_CLASS(ResetChests, Behaviour)
public:
    static void bind(ClassBuilder<ResetChests>& c);

    void ResetGoldInChests();
};

}  // namespace saga
