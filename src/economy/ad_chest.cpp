#include "economy/ad_chest.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void AD_Chest::on_trigger_enter(Collider& other) {
    if (!has_tag(other, tags::Sword)) return;
    game().adverts().show();
    ShowAD();
    openedChest->set_active(true);
}

void AD_Chest::ShowAD() {
    Vec3 at = positionPoint->position();
    for (const TemplateRef* bonus : {&bonus1, &bonus2, &bonus3, &bonus4, &bonus5}) game().spawn(*bonus, at);
}

void AD_Chest::bind(ClassBuilder<AD_Chest>& c) {
    c.field("bonus1", &AD_Chest::bonus1)
        .field("bonus2", &AD_Chest::bonus2)
        .field("bonus3", &AD_Chest::bonus3)
        .field("bonus4", &AD_Chest::bonus4)
        .field("bonus5", &AD_Chest::bonus5)
        .field("positionPoint", &AD_Chest::positionPoint)
        .field("openedChest", &AD_Chest::openedChest)
        .op("ShowAD", &AD_Chest::ShowAD);
}

}  // namespace saga
