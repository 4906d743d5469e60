#pragma once

namespace saga {

// The player's preferences that gameplay reads, one set per game (`game.values<Preferences>()`).
// The desktop sets them from its settings file; headless runs keep the defaults.
struct Preferences {
    bool camera_shake = true;
};

}  // namespace saga
