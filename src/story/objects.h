#pragma once

#include <functional>
#include <initializer_list>

#include "platform/game.h"

namespace saga {

// The story components show and hide groups of scene objects. A missing one is reported by the
// name of its field and the rest of the group is still shown or hidden: a panel with one empty
// reference still opens and closes, and the controls it hid come back.
inline void set_active_all(Component& owner, std::initializer_list<std::reference_wrapper<const ObjectRef>> objects,
                           bool active) {
    for (const ObjectRef& o : objects)
        owner.game().guarded(owner, active ? "showing it" : "hiding it", [&] { o->set_active(active); });
}

}  // namespace saga
