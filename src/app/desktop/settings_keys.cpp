/*
 * Turns function keys into changes of the player's settings and carries kept settings to the
 * window, the sound, the on-screen controls and the game. A key alters a copy and passes it to the
 * game; `settings_` itself is replaced only when the saver calls back, which then leads through
 * changed() to apply(). start() must come before a key can change a setting.
 */
#include "app/desktop/settings_keys.h"

#include <cmath>

#include "app/desktop/controls.h"
#include "app/desktop/sound.h"
#include "app/desktop/window.h"
#include "platform/preferences.h"
#ifdef __EMSCRIPTEN__
#include "app/web/store_sync.h"
#endif

namespace saga::desktop {

// A new notice replaces one still showing, and its time starts afresh: 2 seconds is 2000 ticks.
void Notice::show(std::string text, double seconds) {
    text_ = std::move(text);
    until_ = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
}

// The empty string is static because a reference to it is returned.
const std::string& Notice::shown() const {
    static const std::string none;
    return SDL_GetTicks64() < until_ ? text_ : none;
}

DesktopSettings::DesktopSettings(Log& log, Window& window, OnScreenControls& controls, Notice& notice)
    : window_(window), controls_(controls), notice_(notice) {
    // The callback holds `this`, so the object must stay where it was built. It does not run while
    // the saver loads, which is why `settings_` is fetched separately below.
    saver_ = std::make_unique<SettingsSaver>(settings_path(), log, [this](const Settings& before, const Settings& now) {
#ifdef __EMSCRIPTEN__
        web::keep_files();  // the file is written: the browser keeps a copy
#endif
        // Must come before changed(), which reads `settings_` as the new values.
        settings_ = now;
        changed(before);
    });
    settings_ = saver_->settings();
}

// Both pointers are set before apply(), which checks only `game_` before using the two. Neither
// object is owned here.
void DesktopSettings::start(Game& game, SdlSound& sound) {
    game_ = &game;
    sound_ = &sound;
    set_settings_keeper(game, saver_.get(), settings_);
    apply();
}

// Sets every value again whether or not it changed. The controls need no game, so their size is
// set before the check.
void DesktopSettings::apply() {
    controls_.set_size(settings_.control_size);
    if (!game_) return;
    game_->values<Preferences>().camera_shake = settings_.camera_shake;
    sound_->set_volume(settings_.volume);
    sound_->set_muted(settings_.mute);
}

// These two steps run only on a real difference, and the controls are released before apply()
// gives them the new size.
void DesktopSettings::changed(const Settings& before) {
    if (settings_.fullscreen != before.fullscreen) window_.set_fullscreen(settings_.fullscreen);
    if (settings_.control_size != before.control_size) controls_.release_all();
    apply();
}

void DesktopSettings::change(const Settings& next, const std::string& notice) {
    if (game_) change_player_settings(*game_, next);
    notice_.show(notice, 2);
}

bool DesktopSettings::key(SDL_Keycode code) {
    Settings next = settings_;
    // Rounds instead of cutting off, so 0.6999 reads as 70%, not 69%.
    auto percent = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 100))) + "%"; };
    switch (code) {
        case SDLK_F11:
            next.fullscreen = !next.fullscreen;
            change(next, next.fullscreen ? "Fullscreen" : "Windowed");
            return true;
        case SDLK_F5:
        case SDLK_F6:
            next.control_size += code == SDLK_F6 ? settings_step : -settings_step;
            // The notice shows the size brought into range, so a press at the limit shows the
            // limit and not a step past it.
            change(next, "Controls size " + percent(in_range(next).control_size));
            return true;
        case SDLK_F7:
            next.camera_shake = !next.camera_shake;
            change(next, next.camera_shake ? "Camera shake on" : "Camera shake off");
            return true;
        case SDLK_F8:
            next.mute = !next.mute;
            change(next, next.mute ? "Sound off" : "Sound on");
            return true;
        case SDLK_F9:
        case SDLK_F10:
            next.volume += code == SDLK_F10 ? settings_step : -settings_step;
            // Either volume key also ends the mute, so the new level can be heard.
            next.mute = false;
            change(next, "Volume " + percent(in_range(next).volume));
            return true;
        case SDLK_F2:
            next.touch_controls_always = !next.touch_controls_always;
            change(next, next.touch_controls_always ? "On-screen controls always" : "On-screen controls after a touch");
            return true;
        case SDLK_F12:
            next.pause_on_focus_loss = !next.pause_on_focus_loss;
            change(next, next.pause_on_focus_loss ? "Pause in the background" : "Run in the background");
            return true;
        default: return false;
    }
}

}  // namespace saga::desktop
