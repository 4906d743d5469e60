/*
 * Handles two kinds of fire hazard with one trigger, told apart by itsFireBall: a ball reacts to
 * the ground and a pot to the sword, and each ignores the other's cause. Both end in a removal
 * delayed by timeToDestroy.
 */
#include "world/fire_trap.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void fire_trap::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Ground) && itsFireBall) {
        game().destroy(&*thisObj, timeToDestroy);
        // The delay leaves this animation time to show; a ball without an animator is still
        // removed.
        if (anim) anim->set_bool("Fallen", true);
    }
    if (has_tag(other, tags::Sword) && !itsFireBall) {
        rb_sprites->set_active(true);
        sound->play();
        game().destroy(&*thisObj, timeToDestroy);
    }
    // Reached on every contact, whatever its tag, so a missing animator is logged each time.
    if (!anim) game().log().write("Animator isn't assigned?");
}

void fire_trap::bind(ClassBuilder<fire_trap>& c) {
    c.field("timeToDestroy", &fire_trap::timeToDestroy, "seconds from landing or breaking to removal")
        .field("thisObj", &fire_trap::thisObj, "removed when it lands or breaks")
        .field("rb_sprites", &fire_trap::rb_sprites, "the pot's broken pieces, shown when the sword breaks it")
        .field("itsFireBall", &fire_trap::itsFireBall, "a falling ball that goes out on the ground (off: a pot the sword breaks)")
        .field("anim", &fire_trap::anim, "the animator whose \"Fallen\" it sets when the ball lands")
        .field("sound", &fire_trap::sound, "played when the pot breaks");
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "Fallen", &fire_trap::anim);
}

}  // namespace saga
