#pragma once

#include <string>

#include "platform/game.h"

namespace saga {

// Spawns a template (in the scenes: a game hub) when an object with the given tag enters.
class InstantianeGMHere : public Behaviour {
public:
    TemplateRef CreateThis;
    ObjectRef CreateHere;
    std::string Tag;

    void on_trigger_enter(Collider& other) override;
    void InstantiateThis();
};

}  // namespace saga
