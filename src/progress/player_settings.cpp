/*
 * Holds the one current set of player settings for the whole program. Values pass through in_range
 * on their way in, so readers need no checks of their own.
 */
#include "progress/player_settings.h"

#include <algorithm>
#include <cmath>

namespace saga {

namespace {
PlayerSettings current_settings;
SettingsKeeper* current_keeper = nullptr;
}  // namespace

PlayerSettings in_range(PlayerSettings s) {
    PlayerSettings d;
    // Clamping would let NaN through, hence the test first. Infinity also gives the default: 1.3
    // becomes 1, infinity 0.8.
    s.volume = std::isfinite(s.volume) ? std::clamp(s.volume, 0.0f, 1.0f) : d.volume;
    s.control_size =
        std::isfinite(s.control_size) ? std::clamp(s.control_size, min_control_size, max_control_size) : d.control_size;
    return s;
}

const PlayerSettings& player_settings() { return current_settings; }

void change_player_settings(const PlayerSettings& settings) {
    current_settings = in_range(settings);
    if (current_keeper) current_keeper->keep(current_settings);
}

void set_settings_keeper(SettingsKeeper* keeper, const PlayerSettings& current) {
    current_keeper = keeper;
    current_settings = keeper ? in_range(current) : PlayerSettings{};
}

}  // namespace saga
