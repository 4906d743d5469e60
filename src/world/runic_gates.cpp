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

void KeyRunes::collect(bool& on, const ObjectRef& symbol) {
    on = true;
    symbol->set_active(true);
    sound->play();
    game().destroy(&object());
}

void RunicGates::start() {
    opened = game().store().get_int(save_keys::RunicGate_1);
    game().log().write("", static_cast<long long>(opened));
    if (opened == 1) {
        fehu_object->set_active(false);
        ansuz_object->set_active(false);
        thurisaz_object->set_active(false);
    }
}

void RunicGates::on_trigger_enter(Collider& other) {
    if (!is_hero(other)) return;
    if (opened == 1) {
        open();
        fehu->set_active(true);
        ansuz->set_active(true);
        thurisaz->set_active(true);
        game().log().write("Runic Gates OPENED");
    } else if (FehuOn && AnsuzOn && ThurisazOn) {
        open();
        game().store().set_int(save_keys::RunicGate_1, 1);
        opened = game().store().get_int(save_keys::RunicGate_1);
        game().log().write("Runic Gates Saved");
    } else {
        game().log().write("Runic Gates Broken");
    }
}

void RunicGates::open() {
    anim->set_bool("On", true);
    openSound->set_active(true);
    HintTrigger->set_active(false);
}

void RunicGates::bind(ClassBuilder<RunicGates>& c) {
    c.field("fehu", &RunicGates::fehu)
        .field("ansuz", &RunicGates::ansuz)
        .field("thurisaz", &RunicGates::thurisaz)
        .field("FehuOn", &RunicGates::FehuOn)
        .field("AnsuzOn", &RunicGates::AnsuzOn)
        .field("ThurisazOn", &RunicGates::ThurisazOn)
        .field("fehu_object", &RunicGates::fehu_object)
        .field("ansuz_object", &RunicGates::ansuz_object)
        .field("thurisaz_object", &RunicGates::thurisaz_object)
        .field("anim", &RunicGates::anim)
        .field("openSound", &RunicGates::openSound)
        .field("HintTrigger", &RunicGates::HintTrigger)
        .field("opened", &RunicGates::opened);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "On", &RunicGates::anim);
}

void KeyRunes::bind(ClassBuilder<KeyRunes>& c) {
    c.field("sound", &KeyRunes::sound)
        .field("Ivor", &KeyRunes::Ivor)
        .field("RG", &KeyRunes::RG)
        .field("fehu", &KeyRunes::fehu)
        .field("ansuz", &KeyRunes::ansuz)
        .field("thurisaz", &KeyRunes::thurisaz);
}

}  // namespace saga
