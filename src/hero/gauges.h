#pragma once

#include "platform/game.h"
#include "platform/ui.h"
#include "progress/game_master.h"

namespace saga {

// The hero's vital values live class-wide so that they outlive scene loads; each gauge shows one
// of them as the fill of its image and keeps it within its limits.

class Health : public Behaviour {
public:
    Ref<Image> healthBar;
    float maxHealth = 100;
    static inline float health = 0;
    ObjectRef LowHealthEffect;
    Ref<GameMaster> gm;

    void start() override;
    void update() override;
    void saveHealth();
};

class PowerBar : public Behaviour {
public:
    Ref<Image> powerthBar;
    float maxHealth = 100;  // full mana
    static inline float Power = 0;
    Ref<GameMaster> gm;

    void start() override;
    void update() override;
    void saveManna();
};

class ArmorBar : public Behaviour {
public:
    Ref<Image> armorBar;
    static inline float armor = 0;
    float maxArmor = 100;
    Ref<GameMaster> gm;
    float timer = 0;

    void start() override;
    void update() override;
    void restoreArmor();
};

// A marker of the lives display; it does nothing itself.
class LivesBar : public Behaviour {};

}  // namespace saga
