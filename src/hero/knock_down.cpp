/*
 * Breaks on touching the hero or the ground, leaving an effect behind; on the hero it first calls
 * the subclass's knock, which picks the side he is thrown to.
 */
#include "hero/knock_down.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void KnockDown::start() { Ivor = find_hero(game()); }

void KnockDown::on_trigger_enter(Collider& other) {
    // Ground skips the knock but shares the breaking below; other colliders pass without effect.
    if (is_hero(other)) knock(*Ivor);
    else if (!has_tag(other, tags::Ground)) return;
    game().spawn(Effect, effectposition->position());
    game().destroy(&*DestroyThis);
}

void KnockDown::bind(ClassBuilder<KnockDown>& c) {
    c.field("Ivor", &KnockDown::Ivor, "the hero, found when it starts")
        .field("Effect", &KnockDown::Effect, "spawned when it breaks")
        .field("effectposition", &KnockDown::effectposition, "where the effect appears")
        .field("DestroyThis", &KnockDown::DestroyThis, "removed when it breaks");
}

}  // namespace saga
