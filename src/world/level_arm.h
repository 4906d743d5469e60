#pragma once

#include <string>

#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/sound_source.h"

namespace saga {

// A lever struck with the sword: each hit turns it to its other pose and drives the animation of
// the mechanism it works, by a trigger per pose or by one bool.
class LevelArm : public Behaviour {
    SAGA_CLASS(LevelArm, Behaviour)
public:
    static void bind(ClassBuilder<LevelArm>& c);
    bool PoseA = true;
    Ref<Animator> ThisAnim;
    Ref<Animator> anim;
    std::string TriggerName1;
    std::string TriggerName2;
    bool isBool = false;
    Ref<SoundSource> ActionSound;

    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
