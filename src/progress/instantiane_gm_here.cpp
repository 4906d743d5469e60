#include "progress/instantiane_gm_here.h"

#include "platform/class_builder.h"
#include "platform/collider.h"
#include "platform/game.h"

namespace saga {

void InstantianeGMHere::on_trigger_enter(Collider& other) {
    if (other.object().tag == Tag) InstantiateThis();
}

void InstantianeGMHere::InstantiateThis() { game().spawn(CreateThis, CreateHere->position()); }

void InstantianeGMHere::bind(ClassBuilder<InstantianeGMHere>& c) {
    c.field("CreateThis", &InstantianeGMHere::CreateThis)
        .field("CreateHere", &InstantianeGMHere::CreateHere)
        .field("Tag", &InstantianeGMHere::Tag)
        .op("InstantiateThis", &InstantianeGMHere::InstantiateThis);
    // The tag it compares with, for saga check.
    c.tag_field(&InstantianeGMHere::Tag);
}

}  // namespace saga
