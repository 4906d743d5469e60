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
    life -= 1;
    JH->health -= damage;
    damageEffect->set_active(true);
}

void Jotun_Heart::bind(ClassBuilder<Jotun_Heart>& c) {
    c.field("JH", &Jotun_Heart::JH).field("damageEffect", &Jotun_Heart::damageEffect);
}

void Horn_Jotun::bind(ClassBuilder<Horn_Jotun>& c) {
    c.field("JH", &Horn_Jotun::JH)
        .field("damageEffect", &Horn_Jotun::damageEffect)
        .field("Horn", &Horn_Jotun::Horn)
        .field("BrokenHorn", &Horn_Jotun::BrokenHorn)
        .field("life", &Horn_Jotun::life)
        .field("damage", &Horn_Jotun::damage)
        .field("itsHorns", &Horn_Jotun::itsHorns);
}

}  // namespace saga
