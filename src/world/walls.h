#pragma once

#include "common/hub.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// A wall brought down by spear and arrow hits, with debris after each hit.
class WhallToDestroy : public Behaviour {
    SAGA_CLASS(WhallToDestroy, Behaviour)
public:
    static void bind(ClassBuilder<WhallToDestroy>& c);
    int Lives = 3;  // hits left
    TemplateRef ParticalsEffect;
    bool ParticalsActive = false;  // a hit is waiting for its debris
    Vec2 ParticalPosition;         // world position of the debris

    void update() override;
    void on_trigger_enter(Collider& other) override;
};

// A magic wall: opens for a hero who owns the third skill, at a "MagicWall" contact.
class DestructibleWall : public Behaviour {
    SAGA_CLASS(DestructibleWall, Behaviour)
public:
    static void bind(ClassBuilder<DestructibleWall>& c);
    Ref<Animator> anim;
    ObjectRef wallCollider;
    Ref<Hub> gm;

    void start() override;
    void on_trigger_enter(Collider& other) override;

private:
    bool opened_ = false;  // it opens once: the wall's collider is gone after that
};

}  // namespace saga
