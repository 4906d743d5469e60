/*
 * Runs the settings screen, the on-screen action buttons and the stacking of menu buttons. A
 * settings button copies the current settings, changes one value and passes the copy to
 * change_player_settings, which limits it and stores it. Nothing is pushed to the display from
 * there: the labels and the size of the on-screen controls are read from the stored settings again
 * on update.
 */
#include "progress/settings_menu.h"

#include <cmath>

#include "hero/ivor.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

namespace {

std::string on_off(bool on) { return on ? "On" : "Off"; }
// Rounds to the nearest whole percent: 0.699 shows as 70%, where a plain cast would cut it to 69%.
std::string percent(float v) { return std::to_string(static_cast<int>(std::lround(v * 100))) + "%"; }

// A label left unset is skipped, so a screen may carry only some of them.
void show(const Ref<Text>& label, const std::string& value) {
    if (label) label->text = value;
}

}  // namespace

void SettingsMenu::update() {
    if (!Panel || !Panel->active()) return;
    const PlayerSettings& s = player_settings(game());
    show(Volume, percent(s.volume));
    // The stored flag is mute, so it is turned round for a label that says whether sound is on.
    show(Sound, on_off(!s.mute));
    show(Fullscreen, on_off(s.fullscreen));
    show(ControlSize, percent(s.control_size));
    show(CameraShake, on_off(s.camera_shake));
    show(PauseInBackground, on_off(s.pause_on_focus_loss));
}

void SettingsMenu::step_volume(float by) {
    PlayerSettings s = player_settings(game());
    // May leave 0 .. 1 for a moment: 0.95 plus a step of 0.1 is 1.05, which change_player_settings
    // brings back to 1.
    s.volume += by;
    s.mute = false;  // turning the volume is meant to be heard
    change_player_settings(game(), s);
}

// At the smallest size, 0.5, a step down gives 0.4 and is stored as 0.5 again, so further presses
// change nothing.
void SettingsMenu::step_control_size(float by) {
    PlayerSettings s = player_settings(game());
    s.control_size += by;
    change_player_settings(game(), s);
}

// The flag is a pointer to a member, which lets one function flip whichever bool of PlayerSettings
// the button names.
void SettingsMenu::toggle(bool PlayerSettings::*flag) {
    PlayerSettings s = player_settings(game());
    s.*flag = !(s.*flag);
    change_player_settings(game(), s);
}

void SettingsMenu::bind(ClassBuilder<SettingsMenu>& c) {
    c.field("Panel", &SettingsMenu::Panel, "the settings screen; its labels are kept up while it is shown")
        .field("Volume", &SettingsMenu::Volume, "the label that shows the volume, in percent")
        .field("Sound", &SettingsMenu::Sound, "the label that shows whether sound is on")
        .field("Fullscreen", &SettingsMenu::Fullscreen, "the label that shows whether the game is full screen")
        .field("ControlSize", &SettingsMenu::ControlSize, "the label that shows the size of the on-screen controls, in percent")
        .field("CameraShake", &SettingsMenu::CameraShake, "the label that shows whether the camera shakes")
        .field("PauseInBackground", &SettingsMenu::PauseInBackground, "the label that shows whether the game pauses when its window loses focus")
        .op("Open", &SettingsMenu::Open)
        .op("Close", &SettingsMenu::Close)
        .op("VolumeDown", &SettingsMenu::VolumeDown)
        .op("VolumeUp", &SettingsMenu::VolumeUp)
        .op("ToggleSound", &SettingsMenu::ToggleSound)
        .op("ToggleFullscreen", &SettingsMenu::ToggleFullscreen)
        .op("ControlsSmaller", &SettingsMenu::ControlsSmaller)
        .op("ControlsLarger", &SettingsMenu::ControlsLarger)
        .op("ToggleCameraShake", &SettingsMenu::ToggleCameraShake)
        .op("TogglePauseInBackground", &SettingsMenu::TogglePauseInBackground);
}

void OnScreenButtons::start() {
    // Called for its side effect: the hero's sword gets the later swings' buttons now, not at the
    // first press. If no sword is found yet, a press looks again.
    sword();
    update();
}

// The root's children are placed from the root: scaling it about the anchor moves and sizes
// every button toward the corner alike.
void OnScreenButtons::update() {
    float size = player_settings(game()).control_size;
    object().set_local_scale({size, size, 1});
    // Keeps the anchor point fixed under the scaling. With anchor x 1280 and size 0.5 the root
    // moves to 640: a child at 1280 stays at 640 + 640 = 1280, and one at 1080 lands on 640 + 540
    // = 1180, half as far from the corner as before.
    object().set_local_position({anchor.x * (1 - size), anchor.y * (1 - size), 0});
}

Sword* OnScreenButtons::sword() {
    if (sword_) return sword_.get();
    Object* hero = find_hero_object(game());
    Sword* found = hero ? hero->get_in_children<Sword>() : nullptr;
    // A failed search is not remembered, so the next call searches again; the swings do nothing
    // until a sword turns up.
    if (!found) return nullptr;
    sword_ = Ref<Sword>(found);
    // Buttons already set on the sword are kept; only empty places are filled.
    if (!found->AttackB2) found->AttackB2 = Attack2;
    if (!found->AttackB3) found->AttackB3 = Attack3;
    return found;
}

void OnScreenButtons::Swing() {
    if (Sword* s = sword()) s->AttackByButton();
}

void OnScreenButtons::Swing2() {
    if (Sword* s = sword()) s->AttackByButton2();
}

void OnScreenButtons::Swing3() {
    if (Sword* s = sword()) s->AttackByButton3();
}

void OnScreenButtons::bind(ClassBuilder<OnScreenButtons>& c) {
    c.field("anchor", &OnScreenButtons::anchor, "the screen corner the buttons gather to at a smaller size, virtual pixels")
        .field("Attack2", &OnScreenButtons::Attack2, "the second swing's button, given to the hero's sword if it has none")
        .field("Attack3", &OnScreenButtons::Attack3, "the third swing's button, given to the hero's sword if it has none")
        .op("Swing", &OnScreenButtons::Swing)
        .op("Swing2", &OnScreenButtons::Swing2)
        .op("Swing3", &OnScreenButtons::Swing3);
}

void MenuColumn::update() {
    std::vector<Object*> shown;
    for (const ObjectRef& b : buttons)
        if (b && b->active()) shown.push_back(b.get());
    // Half the column's height above the centre: three buttons 1 apart around 0 stand at 1, 0 and
    // -1, two at 0.5 and -0.5. With none shown, size() - 1 wraps to a huge number, but the loop
    // below does not run and top goes unused.
    float top = centre + spacing * static_cast<float>(shown.size() - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Vec3 p = shown[i]->local_position();
        // Only the height changes; x and depth stay as they were placed.
        shown[i]->set_local_position({p.x, top - spacing * static_cast<float>(i), p.z});
    }
}

void MenuColumn::bind(ClassBuilder<MenuColumn>& c) {
    c.field("buttons", &MenuColumn::buttons, "the buttons stacked, top to bottom; hidden ones leave no gap")
        .field("centre", &MenuColumn::centre, "height the shown buttons are centred on, world units")
        .field("spacing", &MenuColumn::spacing, "distance between the shown buttons, world units");
}

}  // namespace saga
