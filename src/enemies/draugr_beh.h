#pragma once

#include "enemies/melee_walker.h"

namespace saga {

// The shielded draugr: sword blows on its raised shield wear its stamina down; with none left it
// falls, stands, and takes the full blows until its animation gives the stamina back.
class Draugr_Beh : public MeleeWalker {
    SAGA_CLASS(Draugr_Beh, MeleeWalker)
public:
    static void bind(ClassBuilder<Draugr_Beh>& c);
    float stamina = 0;  // shield strength
    Ref<Slider> staminaBar;
    bool ShieldUp = false;
    Ref<SoundSource> ShieldHit;

    void update() override;
    void on_trigger_enter(Collider& other) override;

    void FallenDown() { anim->set_bool("Fallen", true); }
    void StaminaRespown() { stamina += 200; }

protected:
    // "Attack" off, and the chase line.
    void chase_pose(bool right) override;
};

}  // namespace saga
