#pragma once

#include "enemies/enemy_base.h"
#include "platform/collider.h"
#include "platform/rigid_body.h"

namespace saga {

// A spider that bleeds and leaves a heart at a fixed place of its scene when a sword cuts it down.
class newspiderscript : public EnemyBase {
    SAGA_CLASS(newspiderscript, EnemyBase)
public:
    static void bind(ClassBuilder<newspiderscript>& c);
    // Where the heart appears: a fixed point of the scene this spider lives in.
    static inline const Vec3 heart_point{278.36f, -166, -90};

    int Lives = 1;
    float timeToDestroy = 0;
    Ref<RigidBody> rb;
    ObjectRef Blood;
    TemplateRef hearts;

    void start() override;
    void on_trigger_enter(Collider& other) override;
    void NewHeart();

private:
    bool heart_left_ = false;  // one heart per spider, however many blows land before it is gone
};

}  // namespace saga
