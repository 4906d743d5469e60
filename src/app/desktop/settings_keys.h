#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "app/desktop/settings.h"

namespace saga::desktop {

class OnScreenControls;
class SdlSound;
class Window;

// A line across the screen for a moment: what a settings key changed, a reload's outcome.
class Notice {
public:
    void show(std::string text, double seconds);
    // The text while it shows, else empty.
    const std::string& shown() const;

private:
    std::string text_;
    Uint64 until_ = 0;  // SDL ticks
};

// The player's settings on the desktop: kept in their file for the game's settings screen and
// the settings keys, and applied to the window, the sound and the on-screen controls.
class DesktopSettings {
public:
    DesktopSettings(Log& log, Window& window, OnScreenControls& controls, Notice& notice);
    DesktopSettings(const DesktopSettings&) = delete;
    DesktopSettings& operator=(const DesktopSettings&) = delete;

    const Settings& settings() const { return settings_; }
    // Gives the settings to the game's settings screen and applies them to it and to `sound`.
    void start(Game& game, SdlSound& sound);
    // A settings key (F2, F5 .. F12): true when `key` is one, changed and noticed.
    bool key(SDL_Keycode key);

private:
    void apply();
    void changed(const Settings& before);
    void change(const Settings& next, const std::string& notice);

    Window& window_;
    OnScreenControls& controls_;
    Notice& notice_;
    Game* game_ = nullptr;
    SdlSound* sound_ = nullptr;
    std::unique_ptr<SettingsSaver> saver_;
    Settings settings_;
};

}  // namespace saga::desktop
