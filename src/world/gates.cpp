#include "world/gates.h"

#include "platform/animator.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Gates::start() {
    anim = object().get<Animator>();
    gm = find_hub(game());
}

void Gates::on_trigger_enter(Collider& other) {
    if (is_hero(other)) OpenDoor();
}

void Gates::OpenDoor() {
    if (keyTaked || gm->KeyCave) {
        anim->set_trigger("OpenGate");
        Sounds->set_active(true);
    } else {
        Hint->set_active(true);
        Sounds2->set_active(true);
    }
}

void Gates::on_trigger_exit(Collider& other) {
    if (!is_hero(other)) return;
    HideHint();
    Sounds2->set_active(false);
}

void Gates::HideHint() { Hint->set_active(false); }

// Only the hero picks the key up: an enemy or a thrown spear crossing it must not open the way.
void GatesKey::on_trigger_enter(Collider& other) {
    if (is_hero(other)) gate->keyTaked = true;
}

void Gates::bind(ClassBuilder<Gates>& c) {
    c.field("anim", &Gates::anim, "its animator, found when it starts (\"OpenGate\" opens it)")
        .field("keyTaked", &Gates::keyTaked, "the hero has picked up this gate's own key (set by the key)")
        .field("Hint", &Gates::Hint, "the hint that a key is needed, shown while the hero stands at the locked gate")
        .field("gm", &Gates::gm, "the hub, found when it starts (its cave key opens the gate)")
        .field("Sounds", &Gates::Sounds, "switched on when the gate opens")
        .field("Sounds2", &Gates::Sounds2, "switched on while the hero stands at the locked gate");
    // The animation parameters it sets on its own animator, for saga check.
    c.sets(ParameterType::Trigger, "OpenGate");
}

void GatesKey::bind(ClassBuilder<GatesKey>& c) { c.field("gate", &GatesKey::gate, "the gate this key unlocks"); }

}  // namespace saga
