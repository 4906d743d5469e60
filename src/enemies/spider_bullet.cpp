#include "enemies/spider_bullet.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

// The aim is taken in all three axes and the body flies in the plane: a hero at another depth is
// shot at less than the full speed.
void SpiderBullet::start() {
    rb = object().get<RigidBody>();
    target = find_hero(game());
    Vec3 to = target->object().position() - object().position();
    float length = to.length();
    moveDirection = length > 0 ? to.xy() * (moveSpeed / length) : Vec2{};
    rb->set_velocity(moveDirection);
    destroy_after(lifetime);
}

// Every contact acts, also after a first one in the same step: the hero is hurt whichever of the
// ground and him was met first. So the removal is asked for only at the frame's end, once every
// contact of the frame has been heard (an object waiting for removal hears none).
void SpiderBullet::on_trigger_enter(Collider& other) {
    if (auto* hero = other.object().get<ivor>()) {
        hit_ = true;
        hero->ReceiveDamage();
        return;
    }
    if (has_tag(other, tags::Ground) || has_tag(other, tags::Block) || has_tag(other, tags::Sword)) {
        hit_ = true;
        say("Hit on Ground!");
        spawn_at(crashEfect, object().position());
    }
}

void SpiderBullet::update() {
    if (hit_) destroy_after(0);
}

void SpiderBullet::bind(ClassBuilder<SpiderBullet>& c) {
    c.field("moveSpeed", &SpiderBullet::moveSpeed, "speed it is shot at toward the hero, world units per second")
        .field("rb", &SpiderBullet::rb, "its body, found when it starts")
        .field("target", &SpiderBullet::target, "the hero, found when it starts")
        .field("moveDirection", &SpiderBullet::moveDirection, "the velocity given at the start, world units per second")
        .field("crashEfect", &SpiderBullet::crashEfect, "spawned where it hits the ground, a block or a sword");
}

}  // namespace saga
