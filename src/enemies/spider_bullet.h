#pragma once

#include "enemies/enemy_base.h"
#include "hero/ivor.h"
#include "platform/collider.h"
#include "platform/rigid_body.h"

namespace saga {

// A spider's shot: flies straight at where the hero stood when it was fired, hurts the hero it
// touches, and splashes on the ground, a raised shield or the sword.
class SpiderBullet : public EnemyBase {
    SAGA_CLASS(SpiderBullet, EnemyBase)
public:
    static void bind(ClassBuilder<SpiderBullet>& c);
    static constexpr float lifetime = 3;  // seconds until an untouched shot is removed

    float moveSpeed = 7;  // world units per second
    Ref<RigidBody> rb;
    Ref<ivor> target;
    Vec2 moveDirection;  // the velocity given at the start
    TemplateRef crashEfect;

    void start() override;
    void on_trigger_enter(Collider& other) override;
    void update() override;

private:
    bool hit_ = false;  // it has hit something: removed at the end of this frame
};

}  // namespace saga
