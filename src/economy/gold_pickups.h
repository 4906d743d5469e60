#pragma once

#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// The pickups of a known worth that the hero collects by touching them. They save the purse at
// once, like every other gain, so a scene change never takes back gold the counter has shown.

// A coin worth one piece.
class Coin2 : public Behaviour {
    SAGA_CLASS(Coin2, Behaviour)
public:
    static void bind(ClassBuilder<Coin2>& c);
    TemplateRef sound;

    void on_trigger_enter(Collider& other) override;
};

// A coin worth one piece that turns about its own up axis once a second.
class Coints : public Behaviour {
    SAGA_CLASS(Coints, Behaviour)
public:
    static void bind(ClassBuilder<Coints>& c);
    TemplateRef sound;

    void update() override;
    void on_trigger_enter(Collider& other) override;
};

// A pickup worth the amount its scene gives it.
class AddSomeGold : public Behaviour {
    SAGA_CLASS(AddSomeGold, Behaviour)
public:
    static void bind(ClassBuilder<AddSomeGold>& c);
    int CoinsQuantity = 0;
    TemplateRef sound;

    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
