#include "enemies/spider_bullet.h"

#include "common/tags.h"
#include "platform/registry.h"

namespace saga {

// The aim is taken in the plane the game plays in, so a hero at another depth is shot at the full
// speed all the same.
void SpiderBullet::start() {
    rb = object().get<RigidBody>();
    target = game().find_component<ivor>();
    Vec2 to = target->object().position().xy() - object().position().xy();
    float length = to.length();
    moveDirection = length > 0 ? to * (moveSpeed / length) : Vec2{};
    rb->set_velocity(moveDirection);
    destroy_after(lifetime);
}

void SpiderBullet::on_trigger_enter(Collider& other) {
    if (spent_) return;
    if (auto* hero = other.object().get<ivor>()) {
        spent_ = true;
        hero->ReceiveDamage();
        destroy_after(0);
        return;
    }
    if (has_tag(other, tags::Ground) || has_tag(other, tags::Block) || has_tag(other, tags::Sword)) {
        spent_ = true;
        say("Hit on Ground!");
        destroy_after(0);
        spawn_at(crashEfect, object().position());
    }
}

void SpiderBullet::bind(ClassBuilder<SpiderBullet>& c) {
    c.field("moveSpeed", &SpiderBullet::moveSpeed)
        .field("rb", &SpiderBullet::rb)
        .field("target", &SpiderBullet::target)
        .field("moveDirection", &SpiderBullet::moveDirection)
        .field("crashEfect", &SpiderBullet::crashEfect);
}

}  // namespace saga
