#pragma once

#include <initializer_list>

#include "platform/game.h"

namespace saga {

// The story components show and hide groups of scene objects; a missing one aborts the step
// where it is met, as any missing reference does.
inline void set_active_all(std::initializer_list<ObjectRef> objects, bool active) {
    for (const ObjectRef& o : objects) o->set_active(active);
}

}  // namespace saga
