#include "progress/character_pose.h"

#include "common/save_keys.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/start_marker.h"

namespace saga {

namespace {
// A hub that read no saved position and was given none since holds the origin; the hero then
// starts at the scene's start marker rather than in the sky at (0, 0).
void place_hero(Object& hero, Vec2 pose, bool saved) {
    if (pose.x == 0 && pose.y == 0 && !saved)
        if (auto* marker = hero.game().find_component<StartMarker>()) pose = marker->object().position().xy();
    hero.set_position({pose.x, pose.y, 0});
}
}  // namespace

void CharacterPose::start() {
    gm = find_hub(game());
    place_hero(object(), gm->lastCheckPointPose, game().store().has_key(save_keys::xPosition));
}

// Takes effect at the next scene start, when the hero is placed again.
void CharacterPose::NewGameOn() { gm->lastCheckPointPose = NewGamePosition; }

void ChararcterPoseDeep::start() {
    gm = find_deep_hub(game());
    place_hero(object(), gm->lastCheckPointPose, false);
}

void ChararcterPoseDeep::NewGameOn() { gm->lastCheckPointPose = NewGamePosition; }

void CharacterPose::bind(ClassBuilder<CharacterPose>& c) {
    c.field("gm", &CharacterPose::gm, "the game hub, found when it starts; the hero is placed at its restart point")
        .field("NewGamePosition", &CharacterPose::NewGamePosition, "where a new game starts the hero (NewGameOn), world units")
        .op("NewGameOn", &CharacterPose::NewGameOn);
}

void ChararcterPoseDeep::bind(ClassBuilder<ChararcterPoseDeep>& c) {
    c.field("gm", &ChararcterPoseDeep::gm, "the deep levels' hub, found when it starts; the hero is placed at its restart point")
        .field("NewGamePosition", &ChararcterPoseDeep::NewGamePosition, "where a new game starts the hero (NewGameOn), world units")
        .op("NewGameOn", &ChararcterPoseDeep::NewGameOn);
}

}  // namespace saga
