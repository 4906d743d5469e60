#pragma once

#include <vector>

#include "common/level_bounds.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/object.h"

namespace saga {

// Keeps a level camera's view within the part of the level its target is in: sideways and below
// (the sky above is open), by the solid ground and walls, not a kill plane; a part narrower than the
// view is centred.
class LevelFrame {
public:
    // Finds the view among the rig's children and the level's parts; call when the rig starts.
    void measure(Object& rig, const Game& game);
    // Moves the rig so that its view is within the part holding `target`.
    void keep(Object& rig, Vec2 target) const;

private:
    std::vector<LevelBounds> areas_;
    Ref<Camera> view_;
};

// Follows a target plus an offset, covering each frame the fraction `smoothSpeed` x frame time of
// the way left; no dead zone; a target further away than the view is high is cut to. The view
// keeps within the level (`LevelFrame`).
class CamerFollow : public Behaviour {
    SAGA_CLASS(CamerFollow, Behaviour)
public:
    static void bind(ClassBuilder<CamerFollow>& c);
    ObjectRef target;
    float smoothSpeed = 0.125f;
    Vec3 offset;
    bool CamToRight = true;
    bool CamToLeft = true;
    bool StartCamPos = false;

    void start() override;
    void update() override;

    // Look-ahead bookkeeping for the scenes' animation events; the follow itself ignores it.
    void StartCamPosition();
    void CameraLeft();
    void CameraRight();

private:
    LevelFrame frame_;
    Ref<Camera> view_;
};

// Follows the target's x and y at the level camera's fixed depth; with no target set, the hero.
// The view keeps within the level (`LevelFrame`).
class CameraController : public Behaviour {
    SAGA_CLASS(CameraController, Behaviour)
public:
    static void bind(ClassBuilder<CameraController>& c);
    static constexpr float depth = -243.5f;

    float speed = 2;
    ObjectRef target;

    void awake() override;
    void start() override;
    void update() override;

private:
    LevelFrame frame_;
};

// Shakes the camera rig through its animation, unless the player has turned shaking off.
class CameraShake : public Behaviour {
    SAGA_CLASS(CameraShake, Behaviour)
public:
    static void bind(ClassBuilder<CameraShake>& c);
    Ref<Animator> Anim;

    void CameraShaking();
};

// Turns the camera rig's look-ahead to the left or back.
class CameraLooksDirection : public Behaviour {
    SAGA_CLASS(CameraLooksDirection, Behaviour)
public:
    static void bind(ClassBuilder<CameraLooksDirection>& c);
    Ref<Animator> anim;

    void CameraLooksLeft();
    void CameraLooksRight();
};

}  // namespace saga
