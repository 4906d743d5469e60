/*
 * Handles two walls that give way to tagged contacts. The arrow wall's trigger just counts the hit
 * and raises a flag, and its update then spawns the debris and asks for the removal. The magic
 * wall opens within the contact itself, and needs start to have found the hub first.
 */
#include "world/walls.h"

#include "common/skills.h"
#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void WhallToDestroy::on_trigger_enter(Collider& other) {
    if (!has_tag(other, tags::Arrow)) return;
    ParticalsActive = true;
    --Lives;
}

void WhallToDestroy::update() {
    if (ParticalsActive) {
        game().spawn(ParticalsEffect, {ParticalPosition.x, ParticalPosition.y, 0});
        ParticalsActive = false;
    }
    // Two arrows between two updates can take Lives from 1 to -1, hence the test for zero or less;
    // they share one burst of debris.
    if (Lives <= 0) game().destroy(&object(), 1);
}

void DestructibleWall::start() { gm = find_hub(game()); }

void DestructibleWall::on_trigger_enter(Collider& other) {
    if (opened_) return;
    // Either source is enough, and the hub is read only when the flag is off.
    bool skill = game().values<SkillFlags>().skill_3 || gm->skill_Id_3 == 1;
    if (!skill || !has_tag(other, tags::MagicWall)) return;
    // Set before the collider goes, so that a later contact returns early and does not reach for
    // it again.
    opened_ = true;
    game().destroy(&*wallCollider);
    anim->set_trigger("On");
}

void WhallToDestroy::bind(ClassBuilder<WhallToDestroy>& c) {
    c.field("Lives", &WhallToDestroy::Lives, "arrow hits left; it goes a second after the last")
        .field("ParticalsEffect", &WhallToDestroy::ParticalsEffect, "debris spawned after each hit")
        .field("ParticalsActive", &WhallToDestroy::ParticalsActive, "a hit is waiting for its debris")
        .field("ParticalPosition", &WhallToDestroy::ParticalPosition, "world position of the debris");
}

void DestructibleWall::bind(ClassBuilder<DestructibleWall>& c) {
    c.field("anim", &DestructibleWall::anim, "the wall's animator (\"On\" opens it)")
        .field("wallCollider", &DestructibleWall::wallCollider, "removed when it opens")
        .field("gm", &DestructibleWall::gm, "the hub, found when it starts");
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "On", &DestructibleWall::anim);
}

}  // namespace saga
