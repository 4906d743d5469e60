#include "enemies/two_attack_walker.h"

#include "common/tags.h"
#include "platform/class_builder.h"

namespace saga {

void TwoAttackWalker::begin_step() {
    show_health(healthBar, health);
    if (dying_step(health <= 0, timeToDestroy)) {
        DropLoot();
        anim->set_bool("Dead", true);
        announce_death();
    }
    update_sight(Distance, visibleZone, playerDetected);
    if (Distance >= visibleZone) {
        anim->set_bool("Idle", true);
        anim->set_bool("Run", false);
    }
    update_reach(Distance, NearAttackDistance, NearAttack);
}

void TwoAttackWalker::attack_pose(const std::string& far_name, bool far, const std::string& near_name, bool near) {
    anim->set_bool(near_name, near);
    anim->set_bool(far_name, far);
}

void TwoAttackWalker::chase_pose(bool right) {
    for (const char* b : {"Attack", "Idle"}) anim->set_bool(b, false);
    if (right)
        for (const char* b : {"Attack1", "Attack2"}) anim->set_bool(b, false);
    say(enemy_texts::Chasing);
}

void TwoAttackWalker::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Sword)) {
        struck(20);
        spawn_at(blood, bloodPoint->position());
    }
    if (has_tag(other, tags::Trap)) trapped();
}

void TwoAttackWalker::bind(ClassBuilder<TwoAttackWalker>& c) {
    c.field("NearAttackDistance", &TwoAttackWalker::NearAttackDistance, "within this distance the hero is in its near reach, world units")
        .field("NearAttack", &TwoAttackWalker::NearAttack, "the hero is within the near reach");
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "Dead", &MeleeWalker::anim).sets(ParameterType::Bool, "Idle", &MeleeWalker::anim);
}

}  // namespace saga
