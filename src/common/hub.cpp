#include "common/hub.h"

#include "platform/class_builder.h"

namespace saga {

void Hub::bind(ClassBuilder<Hub>& c) {
    c.field("lastCheckPointPose", &Hub::lastCheckPointPose)
        .field("KeyCave", &Hub::KeyCave)
        .field("MoveToNextLevel", &Hub::MoveToNextLevel)
        .field("takeHelm1", &Hub::takeHelm1)
        .field("takeHelm2", &Hub::takeHelm2)
        .field("takeHelm3", &Hub::takeHelm3)
        .field("takeArmor1", &Hub::takeArmor1)
        .field("takeArmor2", &Hub::takeArmor2)
        .field("currentMaxArmor", &Hub::currentMaxArmor)
        .field("skill_Id_1", &Hub::skill_Id_1)
        .field("skill_Id_2", &Hub::skill_Id_2)
        .field("skill_Id_3", &Hub::skill_Id_3)
        .field("skill_Id_4", &Hub::skill_Id_4)
        .field("skill_Id_5", &Hub::skill_Id_5);
}

}  // namespace saga
