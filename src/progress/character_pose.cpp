#include "progress/character_pose.h"

#include "platform/physics.h"
#include "progress/registration.h"
#include "progress/tagged.h"

namespace saga {

void CharacterPose::start() {
    gm = find_tagged<GameMaster>(game(), "GM");
    object().set_position({gm->lastCheckPointPose.x, gm->lastCheckPointPose.y, 0});
}

// Takes effect at the next scene start, when the hero is placed again.
void CharacterPose::NewGameOn() { gm->lastCheckPointPose = NewGamePosition; }

void ChararcterPoseDeep::start() {
    gm = find_tagged<GameMasterDeep>(game(), "GM2");
    object().set_position({gm->lastCheckPointPose.x, gm->lastCheckPointPose.y, 0});
}

void ChararcterPoseDeep::NewGameOn() { gm->lastCheckPointPose = NewGamePosition; }

void register_character_pose(Registry& registry) {
    registry.add<CharacterPose>("CharacterPose")
        .field("gm", &CharacterPose::gm)
        .field("NewGamePosition", &CharacterPose::NewGamePosition)
        .op("NewGameOn", &CharacterPose::NewGameOn);
    registry.add<ChararcterPoseDeep>("ChararcterPoseDeep")
        .field("gm", &ChararcterPoseDeep::gm)
        .field("NewGamePosition", &ChararcterPoseDeep::NewGamePosition)
        .op("NewGameOn", &ChararcterPoseDeep::NewGameOn);
    registry.add<StartPosition>("StartPosition");
}

}  // namespace saga
