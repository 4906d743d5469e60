#pragma once

#include "platform/object.h"

namespace saga {

// Copies a scene object's tree into its game, under `parent` (null: at the scene root), with the
// same local transforms, components and field values. References into the tree point at the
// copy's own objects; references outside it stay. The copy's root is active; the objects below
// keep their own flags. Its behaviours are created with the next `Game::awaken_new`.
Object* copy_object(const Object& from, Object* parent);

}  // namespace saga
