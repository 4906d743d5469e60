#pragma once

#include <string>

#include "platform/collider.h"
#include "support/gameplay_fixture.h"

namespace saga {

// The story components show and hide scene objects and tell the hero from anyone else touching
// them: objects made in a given state, and a hero and an enemy to touch with.
struct StoryFixture : GameplayFixture {
    StoryFixture() {
        hero = add<BoxCollider>(object("Ivor", "Player"));
        enemy = add<BoxCollider>(object("Wolf", "Enemy"));
    }
    Object* made(const std::string& name, bool active = true) {
        Object* o = object(name);
        o->set_active(active);
        return o;
    }
    BoxCollider* hero = nullptr;
    BoxCollider* enemy = nullptr;
};

}  // namespace saga
