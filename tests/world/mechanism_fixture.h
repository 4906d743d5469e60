#pragma once

#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/codec.h"
#include "platform/sound_source.h"
#include "support/gameplay_fixture.h"

namespace saga {

// Objects the mechanisms of the world meet: things that touch them, animators that keep what
// they are told, templates whose copies are counted.
struct MechanismFixture : GameplayFixture {
    // Something that touches a trigger: a collider on an object with that tag.

    // An animator whose parameters keep what is set on them (no transitions use them up).
    Animator* animator(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters) {
        json params = json::array();
        for (auto& [n, type] : parameters) params.push_back({{"name", n}, {"type", type}});
        auto* a = add<Animator>(object(name));
        a->controller = animation({{"parameters", params}, {"states", {{{"name", "Idle"}}}}});
        return a;
    }

    SoundSource* sound(const std::string& name) { return add<SoundSource>(object(name)); }

    // A scene object used as a template; its copies are counted by name.
    TemplateRef prefab(const std::string& name) {
        Object* o = object(name);
        o->set_active(false);
        TemplateRef t;
        t.name = name;
        t.scene_object = o;
        return t;
    }
    int copies(const std::string& name) const {
        int n = 0;
        for (auto& o : game->objects())
            if (o->name == name && o->active_self()) ++n;
        return n;
    }

    ObjectRef hidden(const std::string& name) {
        Object* o = object(name);
        o->set_active(false);
        return o;
    }
};

}  // namespace saga
