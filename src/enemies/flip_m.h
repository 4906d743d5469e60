#pragma once

#include <string>

#include "common/tags.h"
#include "enemies/random_attack.h"
#include "hero/unit.h"
#include "platform/object.h"

namespace saga {

// Turns its object toward a target that comes closer than five units.
class FlipM : public Unit {
    SAGA_CLASS(FlipM, Unit)
public:
    static void bind(ClassBuilder<FlipM>& c);
    static constexpr float turn_range = 5;  // world units

    float speed = 0;
    float setSpeed = 0;
    float stoppingDistance = 0;
    ObjectRef thisObject;
    ObjectRef target;
    float Distance = 0;
    float valueDistance = 0;
    std::string TargetTeg = tags::Player;
    Ref<RandomAttack> RA;
    int Stop = 0;

    void update() override;
    void Fliping();
};

}  // namespace saga
