/*
 * Turns sword contacts into spawned gold, using MineLives as the count of payments left.
 */
#include "economy/gold_mine.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void GoldMine::on_trigger_enter(Collider& other) {
    // With MineLives at 2, two strikes pay and leave the rock at a quarter of its scale; the third
    // contact takes the other branch and removes it.
    if (has_tag(other, tags::Sword) && MineLives >= 1) {
        object().set_local_scale(object().local_scale() * 0.5f);
        game().spawn(Gold, GoldPoint->position());
        --MineLives;
    } else if (MineLives <= 0) {
        game().destroy(&*Mine);
    }
}

void GoldMine::bind(ClassBuilder<GoldMine>& c) {
    c.field("MineLives", &GoldMine::MineLives, "sword strikes it pays gold for")
        .field("Gold", &GoldMine::Gold, "spawned at GoldPoint at each paid strike")
        .field("GoldPoint", &GoldMine::GoldPoint, "where the gold appears")
        .field("Mine", &GoldMine::Mine, "removed at the next contact once it is spent");
}

}  // namespace saga
