#include "common/hub.h"

#include <array>
#include <utility>

#include "common/save_keys.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

namespace {
constexpr std::array<std::pair<bool Hub::*, const char*>, 5> worn_keys{{{&Hub::takeHelm1, save_keys::WornHelm1},
                                                                         {&Hub::takeHelm2, save_keys::WornHelm2},
                                                                         {&Hub::takeHelm3, save_keys::WornHelm3},
                                                                         {&Hub::takeArmor1, save_keys::WornArmor1},
                                                                         {&Hub::takeArmor2, save_keys::WornArmor2}}};
}  // namespace

void Hub::save_worn() {
    for (auto [flag, key] : worn_keys) game().store().set_int(key, this->*flag ? 1 : 0);
}

void Hub::load_worn() {
    for (auto [flag, key] : worn_keys) this->*flag = game().store().get_int(key) == 1;
}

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
