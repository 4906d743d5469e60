#include "world/falling_trap.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

// A part that an earlier reaction has already removed is left alone: the hero may touch the trap
// after the ground under it has gone, and it may land after that.
void FallingTrap::on_trigger_enter(Collider& other) {
    if (is_hero(other)) {
        game().destroy(GroundForTrap.get(), 0.3f);
        Sound1->set_active(true);
        game().destroy(ThisObj.get(), 3);
    }
    if (has_tag(other, tags::Ground)) {
        game().destroy(GroundForTrap.get(), 0.3f);
        Sound2->set_active(true);
        game().destroy(trapColl.get(), 1);
    }
}

void FallingTrap::bind(ClassBuilder<FallingTrap>& c) {
    c.field("Sound1", &FallingTrap::Sound1, "shown (its sound plays) when the hero steps on it")
        .field("Sound2", &FallingTrap::Sound2, "shown (its sound plays) when it lands on the ground")
        .field("ThisObj", &FallingTrap::ThisObj, "removed 3 seconds after the hero steps on it")
        .field("trapColl", &FallingTrap::trapColl, "removed a second after it lands on the ground")
        .field("GroundForTrap", &FallingTrap::GroundForTrap, "the ground holding it up, removed 0.3 seconds after the hero steps on it or it lands");
}

}  // namespace saga
