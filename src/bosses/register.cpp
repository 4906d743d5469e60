/*
 * Adds the boss component classes to the registry it is given, one call per class. RararoskBeh
 * derives from BossWalker, which is added ahead of it; a class left out of this list is not
 * registered here.
 */
#include "bosses/register.h"

#include "bosses/boss_walker.h"
#include "bosses/frost.h"
#include "bosses/guardian.h"
#include "bosses/jotun.h"
#include "bosses/jotun_beh.h"
#include "bosses/jotun_head.h"
#include "bosses/jotun_parts.h"
#include "bosses/rararosk_beh.h"
#include "platform/registry.h"

namespace saga {

void register_bosses(Registry& registry) {
    registry.add<Jotun_Head>();
    registry.add<Jotun_Heart>();
    registry.add<Horn_Jotun>();
    registry.add<Jotun>();
    registry.add<BossWalker>();
    registry.add<JotunBeh>();
    registry.add<FROST_TIMER>();
    registry.add<FrostBall>();
    registry.add<RararoskBeh>();
    registry.add<Guardian>();
}

}  // namespace saga
