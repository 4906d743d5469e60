#pragma once

#include "common/hub.h"
#include "platform/image.h"
#include "platform/object.h"

namespace saga {

// The hero's vital values are class-wide, one per game, so that they outlive scene loads; each
// gauge shows one of them as the fill of its image and keeps it within its limits.

class Health : public Behaviour {
    SAGA_CLASS(Health, Behaviour)
public:
    static void bind(ClassBuilder<Health>& c);
    Ref<Image> healthBar;
    float maxHealth = 100;
    struct Values {
        float health = 0;
    };
    ObjectRef LowHealthEffect;
    Ref<Hub> gm;

    void start() override;
    void update() override;
    void saveHealth();
};

class PowerBar : public Behaviour {
    SAGA_CLASS(PowerBar, Behaviour)
public:
    static void bind(ClassBuilder<PowerBar>& c);
    Ref<Image> powerthBar;
    float maxHealth = 100;
    struct Values {
        float Power = 0;
    };
    Ref<Hub> gm;

    void start() override;
    void update() override;
    void saveManna();
};

class ArmorBar : public Behaviour {
    SAGA_CLASS(ArmorBar, Behaviour)
public:
    static void bind(ClassBuilder<ArmorBar>& c);
    Ref<Image> armorBar;
    struct Values {
        float armor = 0;
    };
    float maxArmor = 100;
    Ref<Hub> gm;
    float timer = 0;

    void start() override;
    void update() override;
    void restoreArmor();
};

// A marker of the lives display; it does nothing itself.
class LivesBar : public Behaviour {
    SAGA_CLASS(LivesBar, Behaviour)
};

}  // namespace saga
