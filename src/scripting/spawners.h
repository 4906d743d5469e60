#pragma once

#include <string>

#include "bosses/jotun_beh.h"
#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// Components that spawn a template where the scene says, with no rotation.

// Spawns a copy of `CreateGO` every `TimeA` seconds (rounded up to whole frames) while it is
// active; each activation counts afresh, so the first copy comes `TimeA` seconds after it is
// shown. An interval that is not above 0 is a fault of the scene: reported once, nothing spawns.
class InstantiateTimer : public Behaviour {
    SAGA_CLASS(InstantiateTimer, Behaviour)
public:
    static void bind(ClassBuilder<InstantiateTimer>& c);
    float Timer = 0;  // seconds since the last spawn
    float TimeA = 0;  // seconds
    TemplateRef CreateGO;
    ObjectRef PostionWhereCreated;

    void on_enable() override;
    void start() override;
    void update() override;
};

// Spawns the giant's left- or right-facing template at `Point`, as the giant faces; the scene
// calls it.
class InstantiateIT : public Behaviour {
    SAGA_CLASS(InstantiateIT, Behaviour)
public:
    static void bind(ClassBuilder<InstantiateIT>& c);
    TemplateRef CreatedGM;   // faces left
    TemplateRef CreatedGMR;  // faces right
    ObjectRef Point;
    Ref<JotunBeh> thisJotun;

    void CreateTheObject();
};

// Spawns once, when something tagged `tagOfOtherObj` enters, and removes itself.
class instatiate_by_tag : public Behaviour {
    SAGA_CLASS(instatiate_by_tag, Behaviour)
public:
    static void bind(ClassBuilder<instatiate_by_tag>& c);
    std::string tagOfOtherObj;
    TemplateRef instantiateThis;
    ObjectRef InstantiateHere;

    void on_trigger_enter(Collider& other) override;
};

// Spawns an effect when the scene invokes `Appearing` (an animation moment).
class InstantiateParticals : public Behaviour {
    SAGA_CLASS(InstantiateParticals, Behaviour)
public:
    static void bind(ClassBuilder<InstantiateParticals>& c);
    TemplateRef effect;
    ObjectRef ObjectPostion;

    void Appearing();
};

}  // namespace saga
