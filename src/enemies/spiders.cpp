#include "enemies/spiders.h"

#include "common/tags.h"
#include "platform/registry.h"

namespace saga {

namespace {

// Both spiders walk left until the first marker mirrors them, then right until the second.
template <class S>
void patrol(S& spider) {
    if (!spider.IsGhostMovable) return;
    if (!spider.Rotated) spider.MoveGhostLeft();
    if (spider.Rotated) spider.MoveGhostRight();
}

template <class S>
void bind_patrol(ClassBuilder<S>& c) {
    c.field("defaultSpeed", &S::defaultSpeed)
        .field("Speed", &S::Speed)
        .field("IsGhostMovable", &S::IsGhostMovable)
        .field("effect", &S::effect)
        .field("Rotated", &S::Rotated)
        .field("ScaleX", &S::ScaleX)
        .field("ScaleY", &S::ScaleY)
        .field("ScaleZ", &S::ScaleZ)
        .field("DeathSound", &S::DeathSound)
        .field("timeToDestroy", &S::timeToDestroy)
        .op("MoveGhostLeft", &S::MoveGhostLeft)
        .op("MoveGhostRight", &S::MoveGhostRight);
}

}  // namespace

void Spider::update() { patrol(*this); }

void Spider::MoveGhostLeft() { glide(defaultSpeed * game().delta_time(), false); }

void Spider::MoveGhostRight() { glide(defaultSpeed * game().delta_time(), true); }

void Spider::on_trigger_enter(Collider& other) {
    if (is_hero(other) || has_tag(other, tags::MonsterTarget)) {
        destroy_after(timeToDestroy);
        return;
    }
    if (has_tag(other, tags::Arrow) || has_tag(other, tags::Trap) || has_tag(other, tags::Sword)) {
        destroy_after(0);
        if (death_effect(effect)) spawn_at(DeathSound, object().position());
        return;
    }
    mirror_on_marker(other, {ScaleX, ScaleY, ScaleZ}, Rotated);
}

void BlackSpider::update() { patrol(*this); }

void BlackSpider::MoveGhostLeft() { glide(defaultSpeed * game().delta_time(), false); }

void BlackSpider::MoveGhostRight() { glide(defaultSpeed * game().delta_time(), true); }

void BlackSpider::leave_remains() {
    spawn_at(effect, object().position());
    spawn_at(DeathSound, object().position());
}

void BlackSpider::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Sword)) {
        anim->set_bool("Death", true);
        leave_remains();
        destroy_after(corpse_seconds);
        defaultSpeed = 0;
        Speed = 0;
        return;
    }
    if (has_tag(other, tags::Arrow) || has_tag(other, tags::Trap)) {
        leave_remains();
        destroy_after(0);
        return;
    }
    mirror_on_marker(other, {ScaleX, ScaleY, ScaleZ}, Rotated);
}

void SpiderStop::start() { anim = ThisSpider->object().get<Animator>(); }

// A zone placed apart from its spider outlives it when a spear or a trap takes the spider; it
// then has nothing left to stop.
void SpiderStop::update() {
    if (!ThisSpider) return;
    ThisSpider->defaultSpeed = monsterStands ? 0 : ThisSpider->Speed;
}

void SpiderStop::on_trigger_enter(Collider& other) {
    if (!is_hero(other) || !ThisSpider) return;
    monsterStands = true;
    anim->set_bool("Attack", true);
}

void SpiderStop::on_trigger_exit(Collider& other) {
    if (!is_hero(other) || !ThisSpider) return;
    monsterStands = false;
    anim->set_bool("Attack", false);
}

void Spider::bind(ClassBuilder<Spider>& c) {
    c.field("SM", &Spider::SM).field("anim", &Spider::anim).field("AnimTriggerName", &Spider::AnimTriggerName);
    bind_patrol(c);
}

void BlackSpider::bind(ClassBuilder<BlackSpider>& c) {
    c.field("anim", &BlackSpider::anim).field("AnimTriggerName", &BlackSpider::AnimTriggerName);
    bind_patrol(c);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "Death", &BlackSpider::anim);
}

void SpiderStop::bind(ClassBuilder<SpiderStop>& c) {
    c.field("ThisSpider", &SpiderStop::ThisSpider)
        .field("monsterStands", &SpiderStop::monsterStands)
        .field("anim", &SpiderStop::anim);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "Attack", &SpiderStop::anim);
}

}  // namespace saga
