#pragma once

#include "hero/sword.h"
#include "platform/object.h"
#include "platform/text.h"
#include "progress/player_settings.h"

namespace saga {

// The settings screen of the main menu and the pause menu: its buttons change the player's
// settings, which are saved at once, and its labels show the values.
class SettingsMenu : public Behaviour {
    SAGA_CLASS(SettingsMenu, Behaviour)
public:
    static void bind(ClassBuilder<SettingsMenu>& c);
    ObjectRef Panel;  // the screen itself, shown by Open
    Ref<Text> Volume;
    Ref<Text> Sound;
    Ref<Text> Fullscreen;
    Ref<Text> ControlSize;
    Ref<Text> CameraShake;
    Ref<Text> PauseInBackground;

    void update() override;

    void Open() { Panel->set_active(true); }
    void Close() { Panel->set_active(false); }
    void VolumeDown() { step_volume(-settings_step); }
    void VolumeUp() { step_volume(settings_step); }
    void ToggleSound() { toggle(&PlayerSettings::mute); }
    void ToggleFullscreen() { toggle(&PlayerSettings::fullscreen); }
    void ControlsSmaller() { step_control_size(-settings_step); }
    void ControlsLarger() { step_control_size(settings_step); }
    void ToggleCameraShake() { toggle(&PlayerSettings::camera_shake); }
    void TogglePauseInBackground() { toggle(&PlayerSettings::pause_on_focus_loss); }

private:
    void step_volume(float by);
    void step_control_size(float by);
    void toggle(bool PlayerSettings::*flag);
};

// The on-screen action buttons of a level: they gather to `anchor` (the screen corner they sit
// in) at the player's control size, and the sword's buttons strike with the hero's sword, which
// shows the two later swings' buttons when the hero learns them.
class OnScreenButtons : public Behaviour {
    SAGA_CLASS(OnScreenButtons, Behaviour)
public:
    static void bind(ClassBuilder<OnScreenButtons>& c);
    Vec2 anchor{1280, 0};  // virtual pixels
    ObjectRef Attack2;
    ObjectRef Attack3;

    void start() override;
    void update() override;

    void Swing();
    void Swing2();
    void Swing3();

private:
    // The hero's sword, found (and given the later swings' buttons) when first needed.
    Sword* sword();
    Ref<Sword> sword_;
};

// Stacks the shown ones of its buttons in a column centred on `centre` (world units), `spacing`
// apart, so a button hidden on a fresh profile leaves no gap.
class MenuColumn : public Behaviour {
    SAGA_CLASS(MenuColumn, Behaviour)
public:
    static void bind(ClassBuilder<MenuColumn>& c);
    std::vector<ObjectRef> buttons;  // top to bottom
    float centre = 0;
    float spacing = 1;

    void start() override { update(); }
    void update() override;
};

}  // namespace saga
