#pragma once

#include "platform/game.h"

namespace saga {

// The player's own settings, kept apart from the game's save store.
struct PlayerSettings {
    float volume = 0.8f;  // master volume, 0 .. 1
    bool mute = false;
    bool fullscreen = false;
    bool pause_on_focus_loss = true;
    float control_size = 1.0f;  // size of the on-screen controls, min_control_size .. max_control_size
    bool camera_shake = true;
    bool touch_controls_always = false;  // the on-screen controls shown without a touch first
    friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};
inline constexpr float min_control_size = 0.5f;
inline constexpr float max_control_size = 2.0f;
// One press of a volume or a control-size key or button changes it by this much.
inline constexpr float settings_step = 0.1f;

// Brings volume and control size into their ranges (a value that is not a number: the default).
PlayerSettings in_range(PlayerSettings s);

// Where changed settings go: the desktop saves them to its file and applies them to the window
// and the sound. Without a keeper (headless and scenario runs) they are only remembered.
class SettingsKeeper {
public:
    virtual ~SettingsKeeper() = default;
    virtual void keep(const PlayerSettings& settings) = 0;
};

// The game's current settings and their keeper, among its values.
struct SettingsInUse {
    PlayerSettings current;
    SettingsKeeper* keeper = nullptr;
};

const PlayerSettings& player_settings(Game& game);
// Makes `settings` (brought into range) the game's current ones and hands them to its keeper.
void change_player_settings(Game& game, const PlayerSettings& settings);
// The game's keeper and the settings it starts from; nullptr: none, back to the defaults.
void set_settings_keeper(Game& game, SettingsKeeper* keeper, const PlayerSettings& current = {});

}  // namespace saga
