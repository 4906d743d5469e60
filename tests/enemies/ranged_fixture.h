#pragma once

#include <string>

#include "enemy_fixture.h"
#include "platform/animator.h"
#include "platform/codec.h"
#include "platform/slider.h"

namespace saga {

// Enemies that read bools and triggers the shared animation of EnemyFixture does not offer. The
// triggers lead nowhere, so a test can see that one was set.
struct RangedFixture : EnemyFixture {
    Animator* posed(Object* o) {
        auto* a = add<Animator>(o);
        json params = json::array();
        for (const char* b : {"Run", "Attack1", "Attack2", "Idle", "Attack", "Shoot", "Dead 1"})
            params.push_back({{"name", b}, {"type", "bool"}});
        for (const char* t : {"Damaged", "Dead", "Damage", "Appear"}) params.push_back({{"name", t}, {"type", "trigger"}});
        a->controller = animation({{"parameters", params}, {"states", json::array({{{"name", "Idle"}}})}});
        return a;
    }
    Slider* slider() { return add<Slider>(object("Bar")); }
    Collider& touch(const char* tag) { return *add<BoxCollider>(at("Toucher", {100, 100, 0}, tag)); }
    int shots(const std::string& name) const { return spawned(name); }
};

}  // namespace saga
