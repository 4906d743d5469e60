#pragma once

#include "bosses/boss_walker.h"
#include "platform/object.h"

namespace saga {

// The jotun warrior: a large walker that sees the hero within `visibleZone`, walks toward it by a
// step per frame and attacks in three ways by distance (the first within `attackDistance`, the
// close one within `NearAttackDistance`, the third out to 13 units). Sword blows cost it 20; a
// trap ends it at once.
class JotunBeh : public BossWalker {
    SAGA_CLASS(JotunBeh, BossWalker)
public:
    static void bind(ClassBuilder<JotunBeh>& c);
    // The third attack reaches this far, whatever the scene sets.
    static constexpr float FarAttackReach = 13;

    void update() override;

private:
    // Starts one of the three attacks: the warrior halts and shows that attack alone.
    void start_attack(const char* which);
};

}  // namespace saga
