/*
 * Keeps the cave key's state in step between the level, the HUD and the hub. The hub's KeyCave is
 * the shared record: picking the key up sets it, and the icon reads it when it starts. The saved
 * quest phase can also set it, so the key counts as held without being picked up again.
 */
#include "world/keys.h"

#include "common/save_keys.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void KeyUI::start() {
    gm = find_hub(game());
    questState = game().store().get_int(save_keys::Q_1);
    if (gm->KeyCave) show_key_ui();
    // From the second phase of the main quest on, the cave key is held for good.
    if (questState >= 2) {
        // The check above has already run, so the icon is coloured here too: at phase 2 with
        // KeyCave still false, this call is the one that lights it.
        show_key_ui();
        gm->KeyCave = true;
    }
}

void KeyUI::show_key_ui() { key->color = ActiveColor; }

void Key::start() { gm = find_hub(game()); }

// Scaling by frame time keeps the spin the same at any frame rate: 360 a second, or 7.2 in a frame
// of 0.02 seconds.
void Key::update() { object().rotate({0, 360 * game().delta_time(), 0}); }

void Key::on_trigger_enter(Collider& other) {
    if (!is_hero(other)) return;
    KC->IsOpened = true;
    game().destroy(&object());
    game().spawn(Effect, ThisObject->position());
    gm->KeyCave = true;
    KUI->KeyTaked = true;
    KUI->show_key_ui();
}

// Marks the controller only; the hub, the icon and the key lying in the level stay as they are.
void Key::Unlocked() { KC->IsOpened = true; }

void KeyController::bind(ClassBuilder<KeyController>& c) { c.field("IsOpened", &KeyController::IsOpened, "the key was picked up or unlocked (set by the key)"); }

void KeyUI::bind(ClassBuilder<KeyUI>& c) {
    c.field("key", &KeyUI::key, "the key icon")
        .field("ActiveColor", &KeyUI::ActiveColor, "the icon's colour while the cave key is held")
        .field("KeyTaked", &KeyUI::KeyTaked, "the hero has picked up the key (set by the key)")
        .field("gm", &KeyUI::gm, "the hub, found when it starts")
        .field("questState", &KeyUI::questState, "the main quest's phase, read when it starts (2 or more: the key is held for good)")
        .op("show_key_ui", &KeyUI::show_key_ui);
}

void Key::bind(ClassBuilder<Key>& c) {
    c.field("box", &Key::box)
        .field("KC", &Key::KC, "the key controller told that the key is taken")
        .field("Effect", &Key::Effect, "spawned when the hero picks it up")
        .field("ThisObject", &Key::ThisObject, "where the effect appears")
        .field("gm", &Key::gm, "the hub, found when it starts, told that the cave key is held")
        .field("KUI", &Key::KUI, "the HUD key icon, coloured when the hero picks it up")
        .op("Unlocked", &Key::Unlocked);
}

}  // namespace saga
