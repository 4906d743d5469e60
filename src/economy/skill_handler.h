#pragma once

#include "common/hub.h"
#include "common/skills.h"
#include "platform/object.h"

namespace saga {

// The skill panel. Its class-wide flags (`SkillFlags`, which the hero reads too) tell which
// skills were bought in this run of the game; the save store and the hub's ids keep them across
// runs. The panel covers the buy buttons the purse cannot pay, uncovers the icons whose
// prerequisite is bought, and sells the skills.
class Skill_Handler : public Behaviour {
    SAGA_CLASS(Skill_Handler, Behaviour)
public:
    static void bind(ClassBuilder<Skill_Handler>& c);
    using Values = SkillFlags;  // its class-wide values: the skills bought in this game
    ObjectRef blocker_1;  // covers over the buy buttons, shown while the purse is short
    ObjectRef blocker_2;
    ObjectRef blocker_3;
    ObjectRef blocker_4;
    ObjectRef blocker_5;
    ObjectRef blocker_6;  // skill 6 has no buy button: its cover is left as the scene sets it
    ObjectRef icon_blocker_2;  // covers over the icons, shown until the prerequisite is bought
    ObjectRef icon_blocker_3;
    ObjectRef icon_blocker_4;
    ObjectRef icon_blocker_5;
    ObjectRef icon_blocker_6;
    ObjectRef buy_btn_1;
    ObjectRef buy_btn_2;
    ObjectRef buy_btn_3;
    ObjectRef buy_btn_4;
    ObjectRef buy_btn_5;
    Ref<Hub> gm;
    bool isOpened = false;

    void start() override;
    void update() override;
    void iconBlocersHandler();
    void Blocker_1();
    void Blocker_2();
    void Blocker_3();
    void Blocker_4();
    void Blocker_5();
    void checkSkills();
    void skillMenuOpened();
    void skillMenuClosed();
    void Activate_Skill_1();
    void Activate_Skill_2();
    void Activate_Skill_3();
    void Activate_Skill_4();
    void Activate_Skill_5();
    void IconBlockers();
    void IconBlocker1();
    void IconBlocker2();
    void IconBlocker3();
};

}  // namespace saga
