#include "platform/adverts.h"

namespace saga {

// Set by the build (SAGA_GAME_ID), so a release can carry its own identifier.
const char* game_identifier() { return SAGA_GAME_ID; }

}  // namespace saga
