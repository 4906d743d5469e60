#pragma once

#include "common/save_keys.h"
#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// The equipment pickups: touched by the hero, each saves its item as owned under its own key
// (1 means owned), and the inventory shows the item from the next scene on. The pickup stays.
class OwnershipPickup : public Behaviour {
    SAGA_CLASS(OwnershipPickup, Behaviour)
public:
    static void bind(ClassBuilder<OwnershipPickup>& c);
    int value = 0;  // the value saved

    void on_trigger_enter(Collider& other) override;

protected:
    explicit OwnershipPickup(const char* key) : key_(key) {}

private:
    const char* key_;
};

#define SAGA_OWNERSHIP_PICKUP(Name, key)              \
    class Name : public OwnershipPickup {             \
        SAGA_CLASS(Name, OwnershipPickup)             \
    public:                                           \
        Name() : OwnershipPickup(key) {}              \
    };

SAGA_OWNERSHIP_PICKUP(SavingInventory, save_keys::Helm1)
SAGA_OWNERSHIP_PICKUP(SaveHelm2, save_keys::Helm2)
SAGA_OWNERSHIP_PICKUP(SaveHelm3, save_keys::Helm3)
SAGA_OWNERSHIP_PICKUP(SaveBirkaArmor, save_keys::Armor1)
SAGA_OWNERSHIP_PICKUP(SaveVendelArmor, save_keys::Armor2)
#undef SAGA_OWNERSHIP_PICKUP

}  // namespace saga
