/*
 * Moves platforms between two markers and takes the hero along. The markers do not move anything;
 * they set the platform's heading, which its next update follows. Collision events decide whether
 * the hero is aboard, and carry() then adds the platform's own movement to his position.
 */
#include "world/platforms.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "world/moving_object.h"

namespace saga {

void MovedPlatform::update() {
    MoveHorizontal();
    MoveVertical();
    // Comes after both moves, since it measures how far they took the platform.
    carry();
}

void MovedPlatform::MoveHorizontal() {
    if (!horizontalPlatform) return;
    Vec3 p = object().position();
    float step = speed * game().delta_time();
    object().set_position({PointA ? p.x + step : p.x - step, p.y, 0});
}

void MovedPlatform::MoveVertical() {
    if (!verticalPlatform) return;
    // Read afresh after the horizontal move, so a platform with both flags set moves diagonally,
    // with PointA steering both axes.
    Vec3 p = object().position();
    float step = speed * game().delta_time();
    object().set_position({p.x, PointA ? p.y + step : p.y - step, 0});
}

void MovedPlatform::carry() {
    Vec3 now = object().position();
    if (Object* hero = carried_.get()) {
        Vec3 h = hero->position();
        hero->set_position({h.x + now.x - last_position_.x, h.y + now.y - last_position_.y, h.z});
    }
    // Updated even with nobody aboard, so it never holds a stale position.
    last_position_ = now;
}

void MovedPlatform::on_collision_enter(Collider& other) {
    if (!is_hero(other)) return;
    Object& hero = moving_object(other);
    if (carried_.get() != &hero) {
        carried_ = &hero;
        carried_contacts_ = 0;
        // Starts measuring from the moment he lands, so earlier movement does not shift him.
        last_position_ = object().position();
    }
    // With two colliders touching, the count is 2; one leaving makes it 1 and he is still carried,
    // the second makes it 0 and frees him.
    ++carried_contacts_;
}

void MovedPlatform::on_collision_exit(Collider& other) {
    if (!is_hero(other) || carried_.get() != &moving_object(other)) return;
    // He stands on it until the last of his colliders leaves it.
    if (--carried_contacts_ <= 0) carried_ = nullptr;
}

namespace {

// The platform whose collider reached a marker: on the collider's object or above it.
MovedPlatform* platform_of(Collider& other) {
    if (!has_tag(other, tags::Platform)) return nullptr;
    // The tag must be on the touching collider itself, but the platform may be any of its
    // ancestors.
    for (Object* o = &other.object(); o; o = o->parent())
        if (auto* p = o->get<MovedPlatform>()) return p;
    return nullptr;
}

}  // namespace

void PointA::on_trigger_enter(Collider& other) {
    // True heads up or towards +x, so this marker belongs at the low or left end and PointB at the
    // other.
    if (MovedPlatform* p = platform_of(other)) p->PointA = true;
}

void PointB::on_trigger_enter(Collider& other) {
    if (MovedPlatform* p = platform_of(other)) p->PointA = false;
}

void MovedPlatform::bind(ClassBuilder<MovedPlatform>& c) {
    c.field("direction", &MovedPlatform::direction)
        .field("speed", &MovedPlatform::speed, "world units per second")
        .field("horizontalPlatform", &MovedPlatform::horizontalPlatform, "it moves sideways")
        .field("verticalPlatform", &MovedPlatform::verticalPlatform, "it moves up and down")
        .field("PointA", &MovedPlatform::PointA, "heading: true is up / towards +x (set by the PointA and PointB markers)")
        .field("PointB", &MovedPlatform::PointB);
}

}  // namespace saga
