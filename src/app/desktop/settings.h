#pragma once

#include <string>

namespace saga {
class Log;
}

namespace saga::desktop {

// The player's own settings, kept apart from the game's save store.
struct Settings {
    float volume = 0.8f;  // master volume, 0 .. 1
    bool mute = false;
    bool fullscreen = false;
    bool pause_on_focus_loss = true;
    float control_size = 1.0f;  // size of the on-screen controls, 0.5 .. 2
    bool camera_shake = true;
    friend bool operator==(const Settings&, const Settings&) = default;
};

// XDG_CONFIG_HOME/saga/settings.json, or ~/.config/saga/settings.json.
std::string settings_path();

// A missing file gives the defaults; a damaged one gives the defaults and one line in `log`.
// Values out of range are brought into range.
Settings load_settings(const std::string& path, Log& log);

// Writes the whole file anew through a temporary file in the same folder, so a crash midway
// leaves the old file or the new one, never a torn one. Creates the folder. False on failure,
// with one line in `log`.
bool save_settings(const std::string& path, const Settings& settings, Log& log);

}  // namespace saga::desktop
