/*
 * Reacts to the hero entering trigger areas: an ordinary checkpoint copies its own position to its
 * hub and to the save store, a deep one to its hub alone. The other two behaviours switch on an
 * object or destroy one. Each handler acts only after is_hero accepts the collider, and the two
 * that write to a hub rely on start having found it.
 */
#include "progress/checkpoints.h"

#include "common/save_keys.h"
#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/collider.h"
#include "platform/game.h"

namespace saga {

void CheckPoint::start() { gm = find_hub(game()); }

void CheckPoint::on_trigger_enter(Collider& other) {
    if (!is_hero(other)) return;
    Vec3 here = object().position();
    gm->lastCheckPointPose = here.xy();
    SaveStore& store = game().store();
    // GameMaster::start reads both keys back into the restart point. CharacterPose checks only
    // that xPosition exists, and then accepts even (0, 0) as a real position.
    store.set_float(save_keys::xPosition, here.x);
    store.set_float(save_keys::yPosition, here.y);
    game().log().write("Active scene is '" + game().active_scene() + "'.");
    // Goes with the coordinates above: MainMenu::Play loads this scene and restores that position,
    // so one without the other would put the hero at a point meant for another scene.
    store.set_string(save_keys::LastScena, game().active_scene());
}

void CheckPointDeep::start() { gm = find_deep_hub(game()); }

void CheckPointDeep::on_trigger_enter(Collider& other) {
    if (is_hero(other)) gm->lastCheckPointPose = object().position().xy();
}

void CheckPointFire::on_trigger_enter(Collider& other) {
    if (is_hero(other)) fire->set_active(true);
}

void DeleteChekPoint::on_trigger_enter(Collider& other) {
    if (is_hero(other)) game().destroy(&*RemoveGameMaster);
}

void CheckPoint::bind(ClassBuilder<CheckPoint>& c) {
    c.field("gm", &CheckPoint::gm, "the game hub, found when it starts; it keeps the restart point");
}

void CheckPointDeep::bind(ClassBuilder<CheckPointDeep>& c) {
    c.field("gm", &CheckPointDeep::gm, "the deep level's hub, found when it starts; it keeps the restart point");
}

void CheckPointFire::bind(ClassBuilder<CheckPointFire>& c) {
    c.field("fire", &CheckPointFire::fire, "the checkpoint's fire, lit when the hero reaches it");
}

void DeleteChekPoint::bind(ClassBuilder<DeleteChekPoint>& c) {
    c.field("RemoveGameMaster", &DeleteChekPoint::RemoveGameMaster, "the hub removed when the hero touches it");
}

}  // namespace saga
