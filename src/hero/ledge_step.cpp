#include "hero/ledge_step.h"

#include <algorithm>

#include "hero/ivor.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/physics.h"

namespace saga {

namespace {
constexpr float skin = 0.02f;   // kept off the faces his box rests on or against
constexpr float reach = 0.08f;  // how far in front of him is looked at
constexpr float lift_step = 0.05f;
}  // namespace

void LedgeStep::start() {
    hero_ = object().get<ivor>();
    body_ = object().get<BoxCollider>();
    anim_ = object().get<Animator>();
}

bool LedgeStep::solid(float near, float far, float low, float high) const {
    Vec2 centre{(near + far) * 0.5f, (low + high) * 0.5f};
    Vec2 size{std::abs(far - near), std::abs(high - low)};
    for (Collider* c : game().physics().overlap_box_all(centre, size, 0, hero_->whatIsGround))
        if (!c->is_trigger()) return true;
    return false;
}

// His controller has just moved him by this step's run: what is now in front of his leading face
// decides. A step up lifts him by the least that frees his whole body.
void LedgeStep::fixed_update() {
    if (!hero_ || !body_) return;
    bool blocked = false;
    float dx = hero_->directionX;
    if (dx != 0 && !hero_->fallen() && !hero_->OnLadder) {
        Vec3 at = object().position();
        Vec2 half = body_->size() * 0.5f;
        Vec2 centre = at.xy() + body_->offset();
        float side = dx > 0 ? 1.0f : -1.0f;
        float front = centre.x + side * half.x;
        float feet = centre.y - half.y, head = centre.y + half.y;
        if (solid(front, front + side * reach, feet + stepHeight, head - skin)) {
            blocked = true;
        } else if (solid(front, front + side * reach, feet + skin, feet + stepHeight)) {
            blocked = true;  // unless some lift frees him
            for (float lift = lift_step; blocked && lift <= stepHeight + 1e-4f; lift += lift_step) {
                if (solid(centre.x - half.x + skin, centre.x + half.x - skin, feet + lift + skin, head + lift)) continue;
                object().set_position({at.x, at.y + lift, at.z});
                blocked = false;
            }
        }
    }
    if (anim_) anim_->set_bool("Blocked", blocked);
}

void LedgeStep::bind(ClassBuilder<LedgeStep>& c) {
    c.field("stepHeight", &LedgeStep::stepHeight, "highest ledge he steps up onto, above his feet, world units");
    // The animation parameter it sets on its own animator, for saga check.
    c.sets(ParameterType::Bool, "Blocked");
}

}  // namespace saga
