/*
 * Holds the rules that the enemy families call from their own updates and contacts: turning,
 * noticing a fallen hero, dying and dropping loot. The steps of a death may be asked for
 * repeatedly, so the effect and the loot are each guarded by a flag that lets them through once.
 */
#include "enemies/enemy_base.h"

#include "common/tags.h"

namespace saga {

bool EnemyBase::turn_toward(Vec3 target) {
    // The test is relative to the enemy, so after the half turn the target is on its left and the
    // next call leaves it alone.
    if (on_local_right(object(), target)) {
        FlipRight();
        return true;
    }
    FlipLeft();
    return false;
}

bool EnemyBase::hero_fallen() {
    // The search is repeated at each call until a hero is found, and the result is then kept.
    if (!hero_) hero_ = find_hero(game());
    return hero_ && hero_->fallen();
}

bool EnemyBase::dying_step(bool dead, float delay) {
    if (dead) destroy_after(delay);
    return dead;
}

bool EnemyBase::death_effect(const TemplateRef& effect, Vec3 at) {
    if (death_effect_shown_) return false;
    death_effect_shown_ = true;
    spawn_at(effect, at);
    return true;
}

void EnemyBase::drop_loot(bool& withLoot, const TemplateRef& loot, const ObjectRef& at) {
    if (!withLoot) return;
    withLoot = false;
    spawn_at(loot, at->position());
}

void EnemyBase::trap_death(const TemplateRef& effect, float delay) {
    death_effect(effect);
    destroy_after(delay);
}

void EnemyBase::turn_to_stone(const TemplateRef& stone, const ObjectRef& at) {
    spawn_at(stone, at->position());
    destroy_after(0);
}

void EnemyBase::mirror_on_marker(const Collider& other, Vec3 scale, bool& rotated) {
    if (has_tag(other, tags::MonsterRotationPoint)) {
        // The scale is set outright, not negated in place, so touching the same marker twice does
        // not mirror it back. With a scale of (1, 1, 1) the first marker gives (-1, 1, 1).
        object().set_local_scale({-scale.x, scale.y, scale.z});
        rotated = true;
    }
    if (has_tag(other, tags::MonsterRotationPointTwo)) {
        object().set_local_scale(scale);
        rotated = false;
    }
}

}  // namespace saga
