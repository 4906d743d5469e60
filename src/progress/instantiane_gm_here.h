#pragma once

#include <string>
#include "platform/object.h"


namespace saga {

// Spawns a template (in the scenes: a game hub) when an object with the given tag enters.
class InstantianeGMHere : public Behaviour {
    SAGA_CLASS(InstantianeGMHere, Behaviour)
public:
    static void bind(ClassBuilder<InstantianeGMHere>& c);
    TemplateRef CreateThis;
    ObjectRef CreateHere;
    std::string Tag;

    void on_trigger_enter(Collider& other) override;
    void InstantiateThis();
};

}  // namespace saga
