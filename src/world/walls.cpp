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
    if (Lives <= 0) game().destroy(&object(), 1);
}

void DestructibleWall::start() { gm = find_hub(game()); }

void DestructibleWall::on_trigger_enter(Collider& other) {
    if (opened_) return;
    bool skill = game().values<SkillFlags>().skill_3 || gm->skill_Id_3 == 1;
    if (!skill || !has_tag(other, tags::MagicWall)) return;
    opened_ = true;
    game().destroy(&*wallCollider);
    anim->set_trigger("On");
}

void WhallToDestroy::bind(ClassBuilder<WhallToDestroy>& c) {
    c.field("Lives", &WhallToDestroy::Lives)
        .field("ParticalsEffect", &WhallToDestroy::ParticalsEffect)
        .field("ParticalsActive", &WhallToDestroy::ParticalsActive)
        .field("ParticalPosition", &WhallToDestroy::ParticalPosition);
}

void DestructibleWall::bind(ClassBuilder<DestructibleWall>& c) {
    c.field("anim", &DestructibleWall::anim)
        .field("wallCollider", &DestructibleWall::wallCollider)
        .field("gm", &DestructibleWall::gm);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "On", &DestructibleWall::anim);
}

}  // namespace saga
