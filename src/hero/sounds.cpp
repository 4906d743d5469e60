/*
 * Binds the sound board's sources and the operations that play them, one source per operation.
 */
#include "hero/sounds.h"

#include "platform/class_builder.h"

namespace saga {

// Animation events refer to operations by these strings, so renaming one, odd spelling included,
// also means changing the data that names it.
void SoundsManagerIvor::bind(ClassBuilder<SoundsManagerIvor>& c) {
    c.field("DashShield", &SoundsManagerIvor::DashShield, "played by DashSound")
        .field("Ha", &SoundsManagerIvor::Ha, "played by Attack1")
        .field("He", &SoundsManagerIvor::He, "played by Attack2")
        .field("Hu", &SoundsManagerIvor::Hu, "played by Attack3")
        .field("slash", &SoundsManagerIvor::slash, "played by SleshSound")
        .op("DashSound", &SoundsManagerIvor::DashSound)
        .op("Attack1", &SoundsManagerIvor::Attack1)
        .op("Attack2", &SoundsManagerIvor::Attack2)
        .op("Attack3", &SoundsManagerIvor::Attack3)
        .op("SleshSound", &SoundsManagerIvor::SleshSound);
}

}  // namespace saga
