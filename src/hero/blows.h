#pragma once

#include "platform/animator.h"
#include "platform/object.h"

namespace saga {

// The weight of blows. A blow that lands holds the struck figure's pose for a few frames
// (counted in frames; a hold leaves the clip running, so the game plays the same), sparks fly
// from the blade, and a heavy blow on the hero shakes the camera. The hero's own swing is not
// held: his blade's hit box moves with his pose and must sweep on.

// On the hero's sword hit box: a blow on anything on the layers of `struck` holds the struck
// figure for `holdFrames` frames and spawns `sparks` at the blade.
class SwordBite : public Behaviour {
    SAGA_CLASS(SwordBite, Behaviour)
public:
    static void bind(ClassBuilder<SwordBite>& c);
    LayerMask struck;
    int holdFrames = 0;
    TemplateRef sparks;

    void on_trigger_enter(Collider& other) override;
};

// On the hero: a blow that reaches his health holds his figure for `holdFrames` frames on its
// flinch, and one that takes `heavyBlow` or more shakes the camera rig (the animator at or above
// the scene's camera, by its trigger "Shake") unless the player has turned camera shake off.
class HurtWeight : public Behaviour {
    SAGA_CLASS(HurtWeight, Behaviour)
public:
    static void bind(ClassBuilder<HurtWeight>& c);
    Ref<Animator> figure;
    int holdFrames = 0;
    float heavyBlow = 0;

    void start() override;
    // The hero lost `health` to one blow.
    void felt(float health);

private:
    Ref<Animator> rig_;
};

}  // namespace saga
