#pragma once

#include "enemies/skeleton.h"

namespace saga {

// The bad dwarf: walks up to the hero like the skeleton, and inside its dash range rushes at
// twice its speed, with its guard up once its warm-up is over.
class Bad_dworf : public SkeletonKind {
    SAGA_CLASS(Bad_dworf, SkeletonKind)
public:
    static void bind(ClassBuilder<Bad_dworf>& c);
    float distanseToDash = 0;
    float timer = 0;
    bool Dashed = false;
    bool canDash = false;
    float time = 0;  // warm-up clock, seconds

    void fixed_update() override;
    void on_trigger_enter(Collider& other) override { react(other, true); }

private:
    // One walk (or, with `dash`, a rush at twice the step) toward the side `right`.
    void rush(bool right, bool dash, bool guard);
};

}  // namespace saga
