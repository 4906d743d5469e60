#include "progress/character_pose.h"

#include "platform/physics.h"
#include "platform/registry.h"
#include "common/tags.h"

namespace saga {

void CharacterPose::start() {
    gm = find_hub(game());
    object().set_position({gm->lastCheckPointPose.x, gm->lastCheckPointPose.y, 0});
}

// Takes effect at the next scene start, when the hero is placed again.
void CharacterPose::NewGameOn() { gm->lastCheckPointPose = NewGamePosition; }

void ChararcterPoseDeep::start() {
    gm = find_deep_hub(game());
    object().set_position({gm->lastCheckPointPose.x, gm->lastCheckPointPose.y, 0});
}

void ChararcterPoseDeep::NewGameOn() { gm->lastCheckPointPose = NewGamePosition; }

void CharacterPose::bind(ClassBuilder<CharacterPose>& c) {
    c.field("gm", &CharacterPose::gm)
        .field("NewGamePosition", &CharacterPose::NewGamePosition)
        .op("NewGameOn", &CharacterPose::NewGameOn);
}

void ChararcterPoseDeep::bind(ClassBuilder<ChararcterPoseDeep>& c) {
    c.field("gm", &ChararcterPoseDeep::gm)
        .field("NewGamePosition", &ChararcterPoseDeep::NewGamePosition)
        .op("NewGameOn", &ChararcterPoseDeep::NewGameOn);
}

}  // namespace saga
