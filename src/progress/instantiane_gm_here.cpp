/*
 * Spawns a template at another object's position, either when an object with the matching tag
 * enters or when InstantiateThis is called as an op.
 */
#include "progress/instantiane_gm_here.h"

#include "platform/class_builder.h"
#include "platform/collider.h"
#include "platform/game.h"

namespace saga {

void InstantianeGMHere::on_trigger_enter(Collider& other) {
    if (other.object().tag == Tag) InstantiateThis();
}

// Each call spawns one more copy. When the template is a GameMaster, claim_or_leave destroys the
// new copy if an earlier hub is still alive.
void InstantianeGMHere::InstantiateThis() { game().spawn(CreateThis, CreateHere->position()); }

void InstantianeGMHere::bind(ClassBuilder<InstantianeGMHere>& c) {
    c.field("CreateThis", &InstantianeGMHere::CreateThis, "spawned at CreateHere when an object tagged Tag enters")
        .field("CreateHere", &InstantianeGMHere::CreateHere, "where CreateThis appears")
        .field("Tag", &InstantianeGMHere::Tag, "the tag of the objects whose entering spawns CreateThis")
        .op("InstantiateThis", &InstantianeGMHere::InstantiateThis);
    // The tag it compares with, for saga check.
    c.tag_field(&InstantianeGMHere::Tag);
}

}  // namespace saga
