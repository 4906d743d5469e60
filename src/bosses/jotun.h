#pragma once

#include "platform/animator.h"
#include "platform/object.h"
#include "platform/rigid_body.h"
#include "platform/slider.h"

namespace saga {

// The giant that strides across a scene by a fixed step per frame and shakes the camera as it
// treads.
class Jotun : public Behaviour {
    SAGA_CLASS(Jotun, Behaviour)
public:
    static void bind(ClassBuilder<Jotun>& c);
    Ref<Animator> anim;
    Ref<Animator> CameraAnim;
    Ref<Slider> healthBar;
    float health = 0;
    float defaultSpeed = 0;
    float Speed = 0;  // world units per frame; the sign gives the direction
    ObjectRef thisObject;
    ObjectRef target;
    float Distance = 0;
    bool attack = false;
    Ref<RigidBody> rb;

    void update() override;
    void CamerShake();
};

}  // namespace saga
