/*
 * Runs a door as a small cycle around one teleport. A tap opens the door and switches its sound
 * and teleport objects on, the teleport moves what enters it, and the exit trigger on the far side
 * switches both objects off through its reference to the door. The icon trigger works apart from
 * this and follows only the hero's coming and going.
 */
#include "world/doors.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "world/moving_object.h"

namespace saga {

void Teleport::on_trigger_enter(Collider& other) {
    // Moves the owner of the rigid body, not just the collider that touched, so a hero built of
    // several colliders arrives whole. Other objects are moved too, but silently.
    moving_object(other).set_position(MovedTo->position());
    if (is_hero(other)) Sound->play();
}

void DoorTeleport::OnMouseDown() {
    anim->set_trigger("Redirect");
    Sounds->set_active(true);
    TeleportTrigger->set_active(true);
}

void DoorExit::on_trigger_enter(Collider& other) {
    // Something else coming through leaves the teleport on for the hero.
    if (!is_hero(other)) return;
    DT->Sounds->set_active(false);
    DT->TeleportTrigger->set_active(false);
}

void DoorIconShow::on_trigger_enter(Collider& other) {
    if (is_hero(other)) DoorIcon->set_active(true);
}

void DoorIconShow::on_trigger_exit(Collider& other) {
    if (is_hero(other)) DoorIcon->set_active(false);
}

void Teleport::bind(ClassBuilder<Teleport>& c) {
    c.field("MovedTo", &Teleport::MovedTo, "where what enters it is moved to")
        .field("CharacterPosition", &Teleport::CharacterPosition)
        .field("Sound", &Teleport::Sound, "played at the hero's arrival");
}

void DoorTeleport::bind(ClassBuilder<DoorTeleport>& c) {
    c.field("anim", &DoorTeleport::anim, "the door's animator (\"Redirect\" opens it)")
        .field("Sounds", &DoorTeleport::Sounds, "switched on when the door is tapped, off once the hero is through")
        .field("TeleportTrigger", &DoorTeleport::TeleportTrigger, "the teleport behind the door: on when it is tapped, off once the hero is through");
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Redirect", &DoorTeleport::anim);
}

void DoorExit::bind(ClassBuilder<DoorExit>& c) {
    c.field("DT", &DoorExit::DT, "the door whose teleport goes off again once the hero is through");
}

void DoorIconShow::bind(ClassBuilder<DoorIconShow>& c) {
    c.field("DoorIcon", &DoorIconShow::DoorIcon, "the icon shown while the hero is near the door");
}

}  // namespace saga
