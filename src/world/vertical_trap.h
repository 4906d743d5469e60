#pragma once

#include "platform/object.h"
#include "platform/sound_source.h"

namespace saga {

// A crusher or moving blade that travels between a `TrapPointA` and a `TrapPointB` marker,
// vertically, horizontally or both under one heading. Its harmful zone is off while it rises.
class VerticalTrap : public Behaviour {
    SAGA_CLASS(VerticalTrap, Behaviour)
public:
    static void bind(ClassBuilder<VerticalTrap>& c);
    float direction = 0;
    float speed = 0;
    float fallSpeed = 0;
    bool horizontalPlatform = false;
    bool verticalPlatform = false;
    bool PointA = false;
    bool PointB = false;
    Ref<SoundSource> Boom;
    Ref<SoundSource> SoundUp;
    Ref<SoundSource> Squash;
    bool movesUp = false;
    ObjectRef deathCollider;
    ObjectRef bloodPoint;
    TemplateRef BloodEffect;

    void fixed_update() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;

    void MoveHorizontal();
    void MoveVertical();

private:
    bool moved_vertically_ = false;  // a vertical step has been taken, so `movesUp` says which way
};

// The end of a crusher's path where it turns up / towards +x.
class TrapPointA : public Behaviour {
    SAGA_CLASS(TrapPointA, Behaviour)
public:
    void on_trigger_enter(Collider& other) override;
};

// The end of a crusher's path where it turns down / towards -x.
class TrapPointB : public Behaviour {
    SAGA_CLASS(TrapPointB, Behaviour)
public:
    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
