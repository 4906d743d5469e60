#pragma once

#include "hero/ivor.h"
#include "hero/unit.h"
#include "platform/collider.h"

namespace saga {

// The hero behind a contact: the other object's unit, when that unit is an `ivor`. Other units
// and objects that merely carry the hero's tag give null.
inline ivor* hero_in(const Collider& other) { return dynamic_cast<ivor*>(other.object().get<Unit>()); }

}  // namespace saga
