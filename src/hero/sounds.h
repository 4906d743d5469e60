#pragma once

#include "platform/object.h"
#include "platform/sound_source.h"

namespace saga {

// The hero's sound board, played from its animations and controls.
class SoundsManagerIvor : public Behaviour {
    SAGA_CLASS(SoundsManagerIvor, Behaviour)
public:
    static void bind(ClassBuilder<SoundsManagerIvor>& c);
    Ref<SoundSource> DashShield;
    Ref<SoundSource> Ha;
    Ref<SoundSource> He;
    Ref<SoundSource> Hu;
    Ref<SoundSource> slash;

    void DashSound() { DashShield->play(); }
    void Attack1() { Ha->play(); }
    void Attack2() { He->play(); }
    void Attack3() { Hu->play(); }
    void SleshSound() { slash->play(); }
};

// A marker of the scene's sound object; it does nothing itself.
class SoundManagerScript : public Behaviour {
    SAGA_CLASS(SoundManagerScript, Behaviour)
};

}  // namespace saga
