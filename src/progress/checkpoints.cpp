#include "progress/checkpoints.h"

#include "platform/physics.h"
#include "progress/registration.h"
#include "progress/tagged.h"

namespace saga {

void CheckPoint::start() { gm = find_tagged<GameMaster>(game(), "GM"); }

void CheckPoint::on_trigger_enter(Collider& other) {
    if (!is_hero(other)) return;
    Vec3 here = object().position();
    gm->lastCheckPointPose = here.xy();
    SaveStore& store = game().store();
    store.set_float("xPosition", here.x);
    store.set_float("yPosition", here.y);
    game().log().write("Active scene is '" + game().active_scene() + "'.");
    store.set_string("LastScena", game().active_scene());
}

void CheckPointDeep::start() { gm = find_tagged<GameMasterDeep>(game(), "GM2"); }

void CheckPointDeep::on_trigger_enter(Collider& other) {
    if (is_hero(other)) gm->lastCheckPointPose = object().position().xy();
}

void CheckPointFire::on_trigger_enter(Collider& other) {
    if (is_hero(other)) fire->set_active(true);
}

void DeleteChekPoint::on_trigger_enter(Collider& other) {
    if (is_hero(other)) game().destroy(&*RemoveGameMaster);
}

void register_checkpoints(Registry& registry) {
    registry.add<CheckPoint>("CheckPoint").field("gm", &CheckPoint::gm);
    registry.add<CheckPointDeep>("CheckPointDeep").field("gm", &CheckPointDeep::gm);
    registry.add<CheckPointFire>("CheckPointFire").field("fire", &CheckPointFire::fire);
    registry.add<DeleteChekPoint>("DeleteChekPoint").field("RemoveGameMaster", &DeleteChekPoint::RemoveGameMaster);
}

}  // namespace saga
