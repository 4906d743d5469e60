#include "enemies/spiders.h"

#include "common/tags.h"
#include "platform/animator.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void SpiderKind::update() {
    if (!IsGhostMovable) return;
    if (!Rotated) MoveGhostLeft();
    if (Rotated) MoveGhostRight();
}

void SpiderKind::MoveGhostLeft() { glide(defaultSpeed * game().delta_time(), false); }

void SpiderKind::MoveGhostRight() { glide(defaultSpeed * game().delta_time(), true); }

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
    turn_on_marker(other);
}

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
    turn_on_marker(other);
}

// The spider is used here without a test, so it has to exist when the zone starts.
void SpiderStop::start() { anim = ThisSpider->object().get<Animator>(); }

// A zone placed apart from its spider outlives it when a spear or a trap takes the spider; it
// then has nothing left to stop.
// A fallen hero is let be: the spider stands over him with its bite put away.
void SpiderStop::update() {
    if (!ThisSpider) return;
    ThisSpider->defaultSpeed = monsterStands ? 0 : ThisSpider->Speed;
    if (monsterStands && ThisSpider->hero_fallen()) anim->set_bool("Attack", false);
}

void SpiderStop::on_trigger_enter(Collider& other) {
    if (!is_hero(other) || !ThisSpider) return;
    // Only the flag changes here; the spider's speed follows in the zone's next update.
    monsterStands = true;
    anim->set_bool("Attack", true);
}

void SpiderStop::on_trigger_exit(Collider& other) {
    if (!is_hero(other) || !ThisSpider) return;
    // The next update restores Speed, which is 0 if a sword has already felled the spider.
    monsterStands = false;
    anim->set_bool("Attack", false);
}

void SpiderKind::bind(ClassBuilder<SpiderKind>& c) {
    c.field("anim", &SpiderKind::anim, "its animator")
        .field("AnimTriggerName", &SpiderKind::AnimTriggerName)
        .field("defaultSpeed", &SpiderKind::defaultSpeed, "patrol speed, world units per second (a black spider: its current speed)")
        .field("Speed", &SpiderKind::Speed, "a black spider's patrol speed, restored when the hero leaves its stop zone; world units per second")
        .field("IsGhostMovable", &SpiderKind::IsGhostMovable, "it patrols")
        .field("effect", &SpiderKind::effect, "spawned where it dies")
        .field("Rotated", &SpiderKind::Rotated, "mirrored by the first turn marker: it patrols right")
        .field("ScaleX", &SpiderKind::ScaleX, "its scale along x, restored by the second turn marker (the first mirrors it)")
        .field("ScaleY", &SpiderKind::ScaleY, "its scale along y, restored by the second turn marker")
        .field("ScaleZ", &SpiderKind::ScaleZ, "its scale along z, restored by the second turn marker")
        .field("DeathSound", &SpiderKind::DeathSound, "spawned where it dies")
        .field("timeToDestroy", &SpiderKind::timeToDestroy, "seconds from touching the hero or a monster target to its removal")
        .op("MoveGhostLeft", &SpiderKind::MoveGhostLeft)
        .op("MoveGhostRight", &SpiderKind::MoveGhostRight);
}

// The shootable monster it once was is named first.
void Spider::bind(ClassBuilder<Spider>& c) {
    c.field("SM", &Spider::SM, "the shootable monster it once was")
        .field_order({"SM", "anim", "AnimTriggerName", "defaultSpeed", "Speed", "IsGhostMovable", "effect", "Rotated",
                      "ScaleX", "ScaleY", "ScaleZ", "DeathSound", "timeToDestroy"});
}

void BlackSpider::bind(ClassBuilder<BlackSpider>& c) {
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "Death", &BlackSpider::anim);
}

void SpiderStop::bind(ClassBuilder<SpiderStop>& c) {
    c.field("ThisSpider", &SpiderStop::ThisSpider, "the black spider this zone stops")
        .field("monsterStands", &SpiderStop::monsterStands, "the hero is inside the zone")
        .field("anim", &SpiderStop::anim, "the spider's animator, found when it starts");
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "Attack", &SpiderStop::anim);
}

}  // namespace saga
