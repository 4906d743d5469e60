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
        show_key_ui();
        gm->KeyCave = true;
    }
}

void KeyUI::show_key_ui() { key->color = ActiveColor; }

void Key::start() { gm = find_hub(game()); }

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

void Key::Unlocked() { KC->IsOpened = true; }

void KeyController::bind(ClassBuilder<KeyController>& c) { c.field("IsOpened", &KeyController::IsOpened); }

void KeyUI::bind(ClassBuilder<KeyUI>& c) {
    c.field("key", &KeyUI::key)
        .field("ActiveColor", &KeyUI::ActiveColor)
        .field("KeyTaked", &KeyUI::KeyTaked)
        .field("gm", &KeyUI::gm)
        .field("questState", &KeyUI::questState)
        .op("show_key_ui", &KeyUI::show_key_ui);
}

void Key::bind(ClassBuilder<Key>& c) {
    c.field("box", &Key::box)
        .field("KC", &Key::KC)
        .field("Effect", &Key::Effect)
        .field("ThisObject", &Key::ThisObject)
        .field("gm", &Key::gm)
        .field("KUI", &Key::KUI)
        .op("Unlocked", &Key::Unlocked);
}

}  // namespace saga
