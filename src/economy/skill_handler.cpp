#include "economy/skill_handler.h"

#include "economy/registration.h"

namespace saga {

void register_skill_handler(Registry& registry) {
    registry.add<Skill_Handler>("Skill_Handler")
        .value("skill_1", &Skill_Handler::skill_1)
        .value("skill_2", &Skill_Handler::skill_2)
        .value("skill_3", &Skill_Handler::skill_3)
        .value("skill_4", &Skill_Handler::skill_4)
        .value("skill_5", &Skill_Handler::skill_5);
}

}  // namespace saga
