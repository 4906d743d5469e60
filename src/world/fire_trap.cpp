#include "world/fire_trap.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void fire_trap::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Ground) && itsFireBall) {
        game().destroy(&*thisObj, timeToDestroy);
        if (anim) anim->set_bool("Fallen", true);
    }
    if (has_tag(other, tags::Sword) && !itsFireBall) {
        rb_sprites->set_active(true);
        sound->play();
        game().destroy(&*thisObj, timeToDestroy);
    }
    if (!anim) game().log().write("Animator isn't assigned?");
}

void fire_trap::bind(ClassBuilder<fire_trap>& c) {
    c.field("timeToDestroy", &fire_trap::timeToDestroy)
        .field("thisObj", &fire_trap::thisObj)
        .field("rb_sprites", &fire_trap::rb_sprites)
        .field("itsFireBall", &fire_trap::itsFireBall)
        .field("anim", &fire_trap::anim)
        .field("sound", &fire_trap::sound);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "Fallen", &fire_trap::anim);
}

}  // namespace saga
