#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "enemies/shootable_monster.h"
#include "platform/animation_data.h"
#include "platform/animator.h"
#include "platform/scene_file.h"
#include "platform/scene_source.h"
#include "support/gameplay_fixture.h"

namespace saga {

// Templates that spawn an empty object named after them, so a test can count what was spawned.
class NamedTemplates : public SceneSource {
public:
    const std::vector<std::string>& scene_list() const override { return scenes_; }
    bool load(Game&, const std::string&) override { return false; }
    TemplateRef find_template(const std::string& name) override {
        auto& data = made_[name];
        if (!data) {
            auto t = std::make_shared<TemplateData>();
            t->name = name;
            data = t;
        }
        return {name, data};
    }
    std::shared_ptr<const AnimationData> find_animation(const std::string&) override { return nullptr; }
    Object* instantiate(Game& game, const TemplateData& data, Object* parent) override {
        return game.create_object(data.name, parent);
    }

private:
    std::vector<std::string> scenes_;
    std::map<std::string, std::shared_ptr<const TemplateData>> made_;
};

// A game with templates at hand and an animation whose states show the triggers and bools the
// enemies set: each trigger leads to the state of its name.
struct EnemyFixture : GameplayFixture {
    EnemyFixture() { game->set_scene_source(&templates); }

    TemplateRef templ(const std::string& name) { return templates.find_template(name); }
    int spawned(const std::string& name) const {
        int n = 0;
        for (auto& o : game->objects())
            if (o->name == name && !o->dying()) ++n;
        return n;
    }

    // The fields of the class `name` in the order its scenes list them.
    std::vector<std::string> field_names(const char* name) const {
        std::vector<std::string> out;
        for (const auto& f : registry.find(name)->fields) out.push_back(f.name);
        return out;
    }

    Object* at(const std::string& name, Vec3 where, const std::string& tag = "") {
        Object* o = object(name, tag);
        o->set_position(where);
        return o;
    }

    Animator* animated(Object* o) {
        auto* a = add<Animator>(o);
        json params = json::array({{{"name", "State"}, {"type", "int"}}, {{"name", "Dead 1"}, {"type", "bool"}},
                                   {{"name", "Shoot"}, {"type", "bool"}}});
        json states = json::array({{{"name", "Idle"}}});
        json transitions = json::array();
        for (const char* t : {"Damage", "Slash", "Blocked", "Attack1", "Attack2", "Falling", "Dead", "Damaged"}) {
            params.push_back({{"name", t}, {"type", "trigger"}});
            states.push_back({{"name", t}});
            transitions.push_back(
                {{"from", "*"}, {"to", t}, {"conditions", {{{"parameter", t}, {"mode", "true"}}}}});
        }
        a->controller = animation({{"parameters", params}, {"states", states}, {"transitions", transitions}});
        return a;
    }

    // A shooting monster on `body` that looks and shoots from there, standing still.
    ShootableMonster* shooter(Object* body) {
        auto* m = add<ShootableMonster>(body);
        m->anim = animated(body);
        m->ShootTriger = "Shoot";
        m->visibleZone = body;
        m->bulletAppears = body;
        return m;
    }

    NamedTemplates templates;
};

}  // namespace saga
