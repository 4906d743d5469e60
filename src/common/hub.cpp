/*
 * Carries the worn-equipment flags between the hub and the save store, and describes the hub's
 * fields to the class builder. Saving and loading walk the same table of flags and keys, so the
 * two directions cannot drift apart. Loading has to come before the armour cap is worked out from
 * the flags.
 */
#include "common/hub.h"

#include <array>
#include <utility>

#include "common/save_keys.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

namespace {
// Each row ties a member pointer to its save key. A new worn item needs a row here, or its flag is
// neither saved nor loaded.
constexpr std::array<std::pair<bool Hub::*, const char*>, 5> worn_keys{{{&Hub::takeHelm1, save_keys::WornHelm1},
                                                                         {&Hub::takeHelm2, save_keys::WornHelm2},
                                                                         {&Hub::takeHelm3, save_keys::WornHelm3},
                                                                         {&Hub::takeArmor1, save_keys::WornArmor1},
                                                                         {&Hub::takeArmor2, save_keys::WornArmor2}}};
}  // namespace

void Hub::save_worn() {
    // Writes the zeros too: after a swap from helm 1 to helm 2 with no body armour, the rows get
    // 0, 1, 0, 0, 0. Left unwritten, the old 1 would put helm 1 back on at the next load.
    for (auto [flag, key] : worn_keys) game().store().set_int(key, this->*flag ? 1 : 0);
}

void Hub::load_worn() {
    // Overwrites each flag, and any number but 1 means not worn. With only WornHelm2 and
    // WornArmor1 at 1, ArmomHandler::maxArmor() then gives a cap of 30 + 10 = 40, which is why the
    // cap needs no key of its own.
    for (auto [flag, key] : worn_keys) this->*flag = game().store().get_int(key) == 1;
}

void Hub::bind(ClassBuilder<Hub>& c) {
    c.field("lastCheckPointPose", &Hub::lastCheckPointPose, "where the hero is placed when a level starts, world units")
        .field("KeyCave", &Hub::KeyCave, "the cave key is owned")
        .field("MoveToNextLevel", &Hub::MoveToNextLevel, "a level exit was taken: the next scene's gauges restore what it saved")
        .field("takeHelm1", &Hub::takeHelm1, "the first helm is worn (saved under \"WornHelm1\")")
        .field("takeHelm2", &Hub::takeHelm2, "the second helm is worn")
        .field("takeHelm3", &Hub::takeHelm3, "the third helm is worn")
        .field("takeArmor1", &Hub::takeArmor1, "the first armour is worn")
        .field("takeArmor2", &Hub::takeArmor2, "the second armour is worn")
        .field("currentMaxArmor", &Hub::currentMaxArmor, "the armour cap: the most armour the hero has")
        .field("skill_Id_1", &Hub::skill_Id_1, "1 when the first skill (mana regeneration) is bought, read from the save store")
        .field("skill_Id_2", &Hub::skill_Id_2, "1 when the second skill (faster mana regeneration) is bought")
        .field("skill_Id_3", &Hub::skill_Id_3, "1 when the third skill (opening the magic walls) is bought")
        .field("skill_Id_4", &Hub::skill_Id_4, "1 when the fourth skill (health regeneration) is bought")
        .field("skill_Id_5", &Hub::skill_Id_5, "1 when the fifth skill (Odin's spear platforms) is bought");
}

}  // namespace saga
