#pragma once

#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

class ivor;

// On the hero, after his controller: what stands in his way as he runs. A ledge no higher than
// `stepHeight` above his feet he steps up onto; anything higher in front of his body (a wall, a
// ledge at head height) stops him, and his figure stands instead of running in place (the
// animation's "Blocked"). The ground is the controller's `whatIsGround`; his body is his box.
class LedgeStep : public Behaviour {
    SAGA_CLASS(LedgeStep, Behaviour)
public:
    static void bind(ClassBuilder<LedgeStep>& c);
    float stepHeight = 0;

    void start() override;
    void fixed_update() override;

private:
    // Whether a solid collider on the ground layers overlaps the box from `low` to `high` (world
    // heights) and `near` to `far` (world x), ends in any order.
    bool solid(float near, float far, float low, float high) const;
    Ref<ivor> hero_;
    Ref<BoxCollider> body_;
    Ref<Animator> anim_;
};

}  // namespace saga
