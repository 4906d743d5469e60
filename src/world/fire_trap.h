#pragma once

#include "platform/animator.h"
#include "platform/object.h"
#include "platform/sound_source.h"

namespace saga {

// Fire that falls as a ball and goes out on the ground, or sits in a pot that the sword breaks.
class fire_trap : public Behaviour {
    SAGA_CLASS(fire_trap, Behaviour)
public:
    static void bind(ClassBuilder<fire_trap>& c);
    float timeToDestroy = 0;
    ObjectRef thisObj;
    ObjectRef rb_sprites;  // the pot's broken pieces
    bool itsFireBall = false;
    Ref<Animator> anim;
    Ref<SoundSource> sound;

    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
