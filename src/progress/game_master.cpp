#include "progress/game_master.h"

#include <string>

#include "common/save_keys.h"
#include "common/skills.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

namespace {
// Keeps the first hub of its kind; a later copy destroys itself at once, so that look-ups by tag
// made in the same frame find only the survivor.
template <class H>
void claim_or_leave(H& hub) {
    Ref<H>& instance = hub.game().template values<H>().instance;
    if (instance && !instance->object().dying()) {
        hub.game().destroy(&hub.object());
        return;
    }
    instance = &hub;
    hub.game().keep_alive(&hub.object());
}
}  // namespace

void GameMaster::awake() { claim_or_leave(*this); }

void GameMaster::start() {
    SaveStore& store = game().store();
    lastCheckPointPose = {store.get_float(save_keys::xPosition), store.get_float(save_keys::yPosition)};
    skill_Id_1 = store.get_int(save_keys::skill_1);
    skill_Id_2 = store.get_int(save_keys::skill_2);
    skill_Id_3 = store.get_int(save_keys::skill_3);
    skill_Id_4 = store.get_int(save_keys::skill_4);
    skill_Id_5 = store.get_int(save_keys::skill_5);
    game().log().write("skills _1 =" + std::to_string(skill_Id_1) + "skills _2 =" + std::to_string(skill_Id_2) +
                       "skills _3 =" + std::to_string(skill_Id_3) + "skills _4 =" + std::to_string(skill_Id_4) +
                       "skills _5 =" + std::to_string(skill_Id_5));
    if (store.get_int(save_keys::Q_1) >= 2) KeyCave = true;
    load_worn();
}

void GameMaster::killAllSkills() {
    SaveStore& store = game().store();
    for (const char* key : {save_keys::skill_1, save_keys::skill_2, save_keys::skill_3, save_keys::skill_4, save_keys::skill_5}) store.set_int(key, 0);
    skill_Id_1 = skill_Id_2 = skill_Id_3 = skill_Id_4 = skill_Id_5 = 0;
    // The skills bought in this run go too, or they would keep working until the game restarts.
    game().values<SkillFlags>() = {};
}

void GameMasterDeep::awake() { claim_or_leave(*this); }

void GameMaster::bind(ClassBuilder<GameMaster>& c) {
    // The hubs start first: everything that starts with them reads what the hub read from the
    // save store.
    c.op("killAllSkills", &GameMaster::killAllSkills)
        .value("instance", &Values::instance, "the hub kept across scene loads; a later copy removes itself")
        .start_order(-100);
}

void GameMasterDeep::bind(ClassBuilder<GameMasterDeep>& c) {
    c.field("lastCheckPointPose", &GameMasterDeep::lastCheckPointPose,
            "where the hero restarts in the deep levels, world units")
        .value("instance", &Values::instance, "the hub kept across scene loads; a later copy removes itself")
        .start_order(-100);
}

}  // namespace saga
