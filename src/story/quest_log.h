#pragma once

#include <string_view>

#include "platform/game.h"

namespace saga {

// A quest line: the text and the phase joined with no separator. Phases are ints, which the log
// would not tell from floats.
inline void log_phase(Game& game, std::string_view text, long long phase) { game.log().write(text, phase); }

}  // namespace saga
