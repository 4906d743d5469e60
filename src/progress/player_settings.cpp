/*
 * Holds the current player settings among the game's values; a change is brought into range,
 * stored, then handed to the keeper if there is one.
 */
#include "progress/player_settings.h"


#include "platform/game.h"
#include <algorithm>
#include <cmath>

namespace saga {

PlayerSettings in_range(PlayerSettings s) {
    PlayerSettings d;
    // A NaN would pass through clamp, as comparisons with it are false, so it is tested first.
    // Infinity gives the default too, while 1.3 becomes 1.
    s.volume = std::isfinite(s.volume) ? std::clamp(s.volume, 0.0f, 1.0f) : d.volume;
    s.control_size =
        std::isfinite(s.control_size) ? std::clamp(s.control_size, min_control_size, max_control_size) : d.control_size;
    return s;
}

const PlayerSettings& player_settings(Game& game) { return game.values<SettingsInUse>().current; }

void change_player_settings(Game& game, const PlayerSettings& settings) {
    SettingsInUse& in_use = game.values<SettingsInUse>();
    in_use.current = in_range(settings);
    if (in_use.keeper) in_use.keeper->keep(in_use.current);
}

// The keeper is neither called nor owned here: it has to stay alive until another one or nullptr
// replaces it.
void set_settings_keeper(Game& game, SettingsKeeper* keeper, const PlayerSettings& current) {
    SettingsInUse& in_use = game.values<SettingsInUse>();
    in_use.keeper = keeper;
    in_use.current = keeper ? in_range(current) : PlayerSettings{};
}

}  // namespace saga
