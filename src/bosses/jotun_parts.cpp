/*
 * Turns sword contacts on two kinds of body part into health taken from the head that each refers
 * to through JH. The heart does all its work in the trigger handler. A horn splits it: the handler
 * counts the blow, and update() later finds the count spent and breaks the part, so hitting and
 * breaking meet only in `life`.
 */
#include "bosses/jotun_parts.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Jotun_Heart::on_trigger_enter(Collider& other) {
    if (!has_tag(other, tags::Sword)) return;
    JH->health -= 200;
    damageEffect->set_active(true);
    game().log().write("GET DAMAGE");
}

// `life` stays at or below 0 after the break, so without broken_ each update in a horn's last
// second would ask for the destruction again.
void Horn_Jotun::update() {
    if (life > 0 || broken_) return;
    broken_ = true;
    if (itsHorns) {
        BrokenHorn->set_active(true);
        game().destroy(&*Horn);
        game().destroy(&object(), 1);
    } else {
        game().destroy(&object());
    }
}

void Horn_Jotun::on_trigger_enter(Collider& other) {
    if (!has_tag(other, tags::Sword)) return;
    // A fractional life rounds up in blows: 2.5 goes to 1.5, 0.5 and -0.5, so the third blow
    // breaks it.
    life -= 1;
    JH->health -= damage;
    damageEffect->set_active(true);
}

void Jotun_Heart::bind(ClassBuilder<Jotun_Heart>& c) {
    c.field("JH", &Jotun_Heart::JH, "the head whose health a blow on the heart lowers by 200")
        .field("damageEffect", &Jotun_Heart::damageEffect, "shown when a sword blow hits the heart");
}

void Horn_Jotun::bind(ClassBuilder<Horn_Jotun>& c) {
    c.field("JH", &Horn_Jotun::JH, "the head whose health its blows lower")
        .field("damageEffect", &Horn_Jotun::damageEffect, "shown when a sword blow hits it")
        .field("Horn", &Horn_Jotun::Horn, "the intact horn, removed when it breaks (a horn only)")
        .field("BrokenHorn", &Horn_Jotun::BrokenHorn, "the broken horn, shown when it breaks (a horn only)")
        .field("life", &Horn_Jotun::life, "sword blows left before it breaks")
        .field("damage", &Horn_Jotun::damage, "health points each blow takes from the head")
        .field("itsHorns", &Horn_Jotun::itsHorns,
               "it is a horn: on breaking it shows BrokenHorn and goes a second later; otherwise it goes at once");
}

}  // namespace saga
