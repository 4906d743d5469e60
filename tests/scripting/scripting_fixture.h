#pragma once

#include <string>

#include "support/gameplay_fixture.h"

namespace saga {

// Zones are touched by colliders of a given tag; spawners copy an inactive scene object.
struct ScriptingFixture : GameplayFixture {
    Object* made(const std::string& name, bool active) {
        Object* o = object(name);
        o->set_active(active);
        return o;
    }
    TemplateRef prototype(const std::string& name) { return {name, nullptr, made(name, false)}; }
    // Copies spawned from `prototype(name)`: active ones, the prototype itself being inactive.
    std::vector<Object*> copies(const std::string& name) const {
        std::vector<Object*> out;
        for (auto& o : game->objects())
            if (o->name == name && o->active() && !o->dying()) out.push_back(o.get());
        return out;
    }
};

}  // namespace saga
