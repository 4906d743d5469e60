/*
 * Answers a sword contact by asking for an advert, spawning the bonuses and showing the open
 * chest, in that order and within the one call.
 */
#include "economy/ad_chest.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void AD_Chest::on_trigger_enter(Collider& other) {
    if (!has_tag(other, tags::Sword)) return;
    game().adverts().show();
    // Follows at once, whatever show() did: no result is read, so the bonuses do not depend on the
    // advert.
    ShowAD();
    openedChest->set_active(true);
}

// Only spawns the bonuses; the advert is requested by the trigger handler, so calling this op
// alone shows none. The position is read once, so all five appear at the same point.
void AD_Chest::ShowAD() {
    Vec3 at = positionPoint->position();
    for (const TemplateRef* bonus : {&bonus1, &bonus2, &bonus3, &bonus4, &bonus5}) game().spawn(*bonus, at);
}

void AD_Chest::bind(ClassBuilder<AD_Chest>& c) {
    c.field("bonus1", &AD_Chest::bonus1, "spawned at positionPoint when a sword strikes it")
        .field("bonus2", &AD_Chest::bonus2, "spawned at positionPoint when a sword strikes it")
        .field("bonus3", &AD_Chest::bonus3, "spawned at positionPoint when a sword strikes it")
        .field("bonus4", &AD_Chest::bonus4, "spawned at positionPoint when a sword strikes it")
        .field("bonus5", &AD_Chest::bonus5, "spawned at positionPoint when a sword strikes it")
        .field("positionPoint", &AD_Chest::positionPoint, "where the bonuses appear")
        .field("openedChest", &AD_Chest::openedChest, "the open chest, shown when a sword strikes it")
        .op("ShowAD", &AD_Chest::ShowAD);
}

}  // namespace saga
