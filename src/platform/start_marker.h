#pragma once

#include "platform/object.h"

namespace saga {

// Where a level starts when nothing else places the hero: a scene started by name, or a game
// continued from a save that names the scene but no position. One per level; it draws nothing.
class StartMarker : public Component {
    SAGA_CLASS(StartMarker, Component)
};

}  // namespace saga
