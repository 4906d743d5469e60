#pragma once

#include "economy/inventory.h"
#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// An item in the world that the hero takes into the first free inventory slot, as its button.
class PickUp : public Behaviour {
    SAGA_CLASS(PickUp, Behaviour)
public:
    static void bind(ClassBuilder<PickUp>& c);
    Ref<Inventory> inventory;
    TemplateRef itemButton;

    void start() override;
    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
