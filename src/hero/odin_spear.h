#pragma once

#include "common/hub.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/rigid_body.h"

namespace saga {

// Odin's spear: one impulse along the world's x axis, gone half a second after it first touches
// anything.
class SpearOfOdin : public Behaviour {
    SAGA_CLASS(SpearOfOdin, Behaviour)
public:
    static void bind(ClassBuilder<SpearOfOdin>& c);
    float speed = 0;
    Ref<RigidBody> rb;

    void awake() override;
    void start() override;
    void on_trigger_enter(Collider& other) override;
};

// Once the spear-platform skill is bought, a spear that strikes a spear wall leaves a platform
// there and is removed.
class SpearPlatform : public Behaviour {
    SAGA_CLASS(SpearPlatform, Behaviour)
public:
    static void bind(ClassBuilder<SpearPlatform>& c);
    TemplateRef spearPlatform;
    float timer = 0;
    float time = 0;
    Ref<Hub> gm;

    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;
};

// Covers the spear button while mana is short of one Odin's spear.
class SpearOff : public Behaviour {
    SAGA_CLASS(SpearOff, Behaviour)
public:
    static void bind(ClassBuilder<SpearOff>& c);
    ObjectRef SpearUIBtn;

    void update() override;
};

}  // namespace saga
