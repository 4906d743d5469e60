#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "hero/ivor.h"
#include "platform/animator.h"
#include "platform/codec.h"
#include "platform/collider.h"
#include "platform/rigid_body.h"
#include "platform/sound_source.h"
#include "support/gameplay_fixture.h"

namespace saga {

// The hero as the hazards see him, counting the hits he takes; his own rules stay out of the way.
class CountingHero : public ivor {
    SAGA_CLASS(CountingHero, ivor)
public:
    int hits = 0;
    void ReceiveDamage() override { ++hits; }
    void awake() override {}
    void start() override {}
    void update() override {}
    void fixed_update() override {}
    void on_trigger_enter(Collider&) override {}
};

// A game with a hero at hand, things that touch, sounds and templates made of scene objects.
struct WorldFixture : GameplayFixture {
    WorldFixture() {
        registry.add<CountingHero>();
        hero = add<CountingHero>(object("Ivor", "Player"));
        hero->Anim = animator(&hero->object(), {"Falling"});
        hero->rb = add<RigidBody>(&hero->object());
        hero->rb->set_gravity_scale(0);
    }

    Object* at(const std::string& name, Vec3 where, const std::string& tag = "") {
        Object* o = object(name, tag);
        o->set_position(where);
        return o;
    }

    // An animation with the given triggers and bools and no transitions, so what was set stays set.
    Animator* animator(Object* o, std::initializer_list<const char*> triggers,
                       std::initializer_list<const char*> bools = {}) {
        json params = json::array();
        for (const char* t : triggers) params.push_back({{"name", t}, {"type", "trigger"}});
        for (const char* b : bools) params.push_back({{"name", b}, {"type", "bool"}});
        auto* a = add<Animator>(o);
        a->controller = animation({{"parameters", params}, {"states", {{{"name", "Idle"}}}}});
        return a;
    }

    SoundSource* sound(const std::string& name) { return add<SoundSource>(object(name)); }

    // Something that touches a trigger with the hero's unit on it.
    Collider& hero_toucher(const std::string& tag) {
        Collider& c = toucher(tag);
        add<CountingHero>(&c.object());
        return c;
    }
    // The hero's own collider.
    Collider& hero_collider() {
        if (auto* c = hero->object().get<Collider>()) return *c;
        return *add<BoxCollider>(&hero->object());
    }

    // An inactive scene object whose copies are spawned under its name.
    TemplateRef templ(const std::string& name) {
        Object* o = object(name);
        o->set_active(false);
        return {name, nullptr, o};
    }
    std::vector<Object*> spawned(const std::string& name) const {
        std::vector<Object*> found;
        for (auto& o : game->objects())
            if (o->name == name && o->active() && !o->dying()) found.push_back(o.get());
        return found;
    }

    CountingHero* hero = nullptr;
};

}  // namespace saga
