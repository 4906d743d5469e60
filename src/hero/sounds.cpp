#include "hero/sounds.h"

#include "platform/class_builder.h"

namespace saga {

void SoundsManagerIvor::bind(ClassBuilder<SoundsManagerIvor>& c) {
    c.field("DashShield", &SoundsManagerIvor::DashShield)
        .field("Ha", &SoundsManagerIvor::Ha)
        .field("He", &SoundsManagerIvor::He)
        .field("Hu", &SoundsManagerIvor::Hu)
        .field("slash", &SoundsManagerIvor::slash)
        .op("DashSound", &SoundsManagerIvor::DashSound)
        .op("Attack1", &SoundsManagerIvor::Attack1)
        .op("Attack2", &SoundsManagerIvor::Attack2)
        .op("Attack3", &SoundsManagerIvor::Attack3)
        .op("SleshSound", &SoundsManagerIvor::SleshSound);
}

}  // namespace saga
