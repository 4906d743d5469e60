#pragma once

#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/sound_source.h"

namespace saga {

// A trigger that moves whatever enters it to a fixed point; the hero's arrival is heard.
class Teleport : public Behaviour {
    SAGA_CLASS(Teleport, Behaviour)
public:
    static void bind(ClassBuilder<Teleport>& c);
    ObjectRef MovedTo;
    ObjectRef CharacterPosition;
    Ref<SoundSource> Sound;

    void on_trigger_enter(Collider& other) override;
};

// Marks a teleport's exit in the scenes.
class TeleporExit : public Behaviour {
    SAGA_CLASS(TeleporExit, Behaviour)
};

// A door the player taps: it opens and switches on the teleport behind it.
class DoorTeleport : public Behaviour {
    SAGA_CLASS(DoorTeleport, Behaviour)
public:
    static void bind(ClassBuilder<DoorTeleport>& c);
    Ref<Animator> anim;
    ObjectRef Sounds;
    ObjectRef TeleportTrigger;

    void on_pointer_down() override { OnMouseDown(); }
    void OnMouseDown();
};

// The arrival side of a door: the door's teleport goes off again once the hero is through.
class DoorExit : public Behaviour {
    SAGA_CLASS(DoorExit, Behaviour)
public:
    static void bind(ClassBuilder<DoorExit>& c);
    Ref<DoorTeleport> DT;

    void on_trigger_enter(Collider& other) override;
};

// Shows the icon that invites the player to tap a door while the hero is near it.
class DoorIconShow : public Behaviour {
    SAGA_CLASS(DoorIconShow, Behaviour)
public:
    static void bind(ClassBuilder<DoorIconShow>& c);
    ObjectRef DoorIcon;

    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
};

}  // namespace saga
