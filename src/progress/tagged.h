#pragma once

#include <string>

#include "platform/game.h"
#include "platform/physics.h"

namespace saga {

// The component T of the first active object tagged `tag`; null when there is none, so a scene
// without a hub or a hero only costs the one log line of the first use.
template <class T>
Ref<T> find_tagged(Game& game, const std::string& tag) {
    Object* o = game.find_with_tag(tag);
    return Ref<T>(o ? o->get<T>() : nullptr);
}

// A trigger contact with the hero's body.
inline bool is_hero(const Collider& other) { return other.object().tag == "Player"; }

}  // namespace saga
