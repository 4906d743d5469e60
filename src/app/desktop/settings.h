#pragma once

#include <functional>
#include <string>

#include "progress/player_settings.h"

namespace saga {
class Log;
}

namespace saga::desktop {

// The file holds the player's settings, which the game's settings screen changes too.
using Settings = PlayerSettings;

// XDG_CONFIG_HOME/saga/settings.json, or ~/.config/saga/settings.json.
std::string settings_path();

// A missing file gives the defaults; a damaged one gives the defaults and one line in `log`.
// Values out of range are brought into range.
Settings load_settings(const std::string& path, Log& log);

// Writes the whole file anew through a temporary file in the same folder, so a crash midway
// leaves the old file or the new one, never a torn one. Creates the folder. False on failure,
// with one line in `log`.
bool save_settings(const std::string& path, const Settings& settings, Log& log);

// Keeps the settings in their file for the game's settings screen and the settings keys: each
// change is saved at once, then handed to `apply` with the settings it replaces.
class SettingsSaver : public SettingsKeeper {
public:
    using Apply = std::function<void(const Settings& before, const Settings& now)>;
    SettingsSaver(std::string path, Log& log, Apply apply);
    const Settings& settings() const { return settings_; }
    void keep(const PlayerSettings& settings) override;

private:
    std::string path_;
    Log& log_;
    Apply apply_;
    Settings settings_;
};

}  // namespace saga::desktop
