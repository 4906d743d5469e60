/*
 * Collects rune stones and opens a gate with them. A stone touched by the hero sets its flag in
 * the gate through RG, shows the matching symbol and removes itself. The gate looks at those flags
 * only when the hero touches the gate's own trigger, so picking up the last stone does not open it
 * yet. The first opening is saved, and from then on the gate goes by opened instead of the flags.
 */
#include "world/runic_gates.h"

#include "common/save_keys.h"
#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void KeyRunes::start() { Ivor = find_hero(game()); }

void KeyRunes::on_trigger_enter(Collider& other) {
    if (!is_hero(other)) return;
    if (fehu) collect(RG->FehuOn, RG->fehu);
    if (ansuz) collect(RG->AnsuzOn, RG->ansuz);
    if (thurisaz) collect(RG->ThurisazOn, RG->thurisaz);
}

// The reference is to the gate's own field, so setting it here is what the gate's trigger tests
// later.
void KeyRunes::collect(bool& on, const ObjectRef& symbol) {
    on = true;
    symbol->set_active(true);
    sound->play();
    game().destroy(&object());
}

void RunicGates::start() {
    // Only 1 counts as opened; with any other value the stones stay in place and the flags decide.
    opened = game().store().get_int(save_keys::RunicGate_1);
    game().log().write("", static_cast<long long>(opened));
    // Takes away the stones of a gate already opened. The gate itself still waits for the hero to
    // touch its trigger, where open() runs.
    if (opened == 1) {
        fehu_object->set_active(false);
        ansuz_object->set_active(false);
        thurisaz_object->set_active(false);
    }
}

void RunicGates::on_trigger_enter(Collider& other) {
    if (!is_hero(other)) return;
    // After a reload the stones are hidden and their flags may be false, so this branch must come
    // before the flag test and light the symbols itself.
    if (opened == 1) {
        open();
        fehu->set_active(true);
        ansuz->set_active(true);
        thurisaz->set_active(true);
        game().log().write("Runic Gates OPENED");
    } else if (FehuOn && AnsuzOn && ThurisazOn) {
        open();
        game().store().set_int(save_keys::RunicGate_1, 1);
        // Keeps the field in step with the save, so the next contact takes the branch above.
        opened = game().store().get_int(save_keys::RunicGate_1);
        game().log().write("Runic Gates Saved");
    } else {
        game().log().write("Runic Gates Broken");
    }
}

// Can run again at each later contact: it sets fixed states and toggles nothing, so a repeat ends
// in the same state.
void RunicGates::open() {
    anim->set_bool("On", true);
    openSound->set_active(true);
    HintTrigger->set_active(false);
}

void RunicGates::bind(ClassBuilder<RunicGates>& c) {
    c.field("fehu", &RunicGates::fehu, "the Fehu rune on the gate, lit when its stone is picked up")
        .field("ansuz", &RunicGates::ansuz, "the Ansuz rune on the gate, lit when its stone is picked up")
        .field("thurisaz", &RunicGates::thurisaz, "the Thurisaz rune on the gate, lit when its stone is picked up")
        .field("FehuOn", &RunicGates::FehuOn, "the Fehu stone is collected")
        .field("AnsuzOn", &RunicGates::AnsuzOn, "the Ansuz stone is collected")
        .field("ThurisazOn", &RunicGates::ThurisazOn, "the Thurisaz stone is collected")
        .field("fehu_object", &RunicGates::fehu_object, "the Fehu stone, hidden once the gate is open for good")
        .field("ansuz_object", &RunicGates::ansuz_object, "the Ansuz stone, hidden once the gate is open for good")
        .field("thurisaz_object", &RunicGates::thurisaz_object, "the Thurisaz stone, hidden once the gate is open for good")
        .field("anim", &RunicGates::anim, "the gate's animator (\"On\" opens it)")
        .field("openSound", &RunicGates::openSound, "shown (its sound plays) when the gate opens")
        .field("HintTrigger", &RunicGates::HintTrigger, "the hint, switched off when the gate opens")
        .field("opened", &RunicGates::opened, "1: opened for good (saved under \"RunicGate_1\")");
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "On", &RunicGates::anim);
}

void KeyRunes::bind(ClassBuilder<KeyRunes>& c) {
    c.field("sound", &KeyRunes::sound, "played when the hero picks the stone up")
        .field("Ivor", &KeyRunes::Ivor, "the hero, found when it starts")
        .field("RG", &KeyRunes::RG, "the gate whose rune this stone lights")
        .field("fehu", &KeyRunes::fehu, "this is the Fehu stone")
        .field("ansuz", &KeyRunes::ansuz, "this is the Ansuz stone")
        .field("thurisaz", &KeyRunes::thurisaz, "this is the Thurisaz stone");
}

}  // namespace saga
