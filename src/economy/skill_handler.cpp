/*
 * Sells five skills from one table that drives both the price covers and the purchases. At the
 * start the panel finds the hub and hides what its ids show as owned; while the panel is open,
 * each frame compares the purse with the prices. A purchase takes the gold first, then marks the
 * skill in three places: the flag of this run, the save store and the hub's id. The start handler
 * reads the hub's ids, while the IconBlocker methods read the flags. The hub must be found before
 * anything is bought, since buying reads and writes through it.
 */
#include "economy/skill_handler.h"

#include <array>

#include "common/save_keys.h"
#include "economy/purse.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {
namespace {

// One skill on sale: its price, its cover, its flag, its save key and the hub's id of it.
struct SkillWare {
    // In gold: the purse is compared with it for the cover, and the same amount is taken on
    // purchase.
    int price;
    // A pointer to a member names a field without holding an object, so one constant table can
    // serve whichever panel is passed in.
    ObjectRef Skill_Handler::*blocker;
    bool SkillFlags::*flag;
    const char* key;
    // The hub's id counts as owned when it is exactly 1.
    int Hub::*id;
};

// The index is the skill's number less one: skills[3] is skill 4, at 2500 gold. Blocker_N and
// Activate_Skill_N rely on this order, so moving a row would make a button sell another skill.
const std::array<SkillWare, 5> skills = {{
    {1000, &Skill_Handler::blocker_1, &SkillFlags::skill_1, save_keys::skill_1, &Hub::skill_Id_1},
    {2500, &Skill_Handler::blocker_2, &SkillFlags::skill_2, save_keys::skill_2, &Hub::skill_Id_2},
    {5000, &Skill_Handler::blocker_3, &SkillFlags::skill_3, save_keys::skill_3, &Hub::skill_Id_3},
    {2500, &Skill_Handler::blocker_4, &SkillFlags::skill_4, save_keys::skill_4, &Hub::skill_Id_4},
    {5000, &Skill_Handler::blocker_5, &SkillFlags::skill_5, save_keys::skill_5, &Hub::skill_Id_5},
}};

// The test is strict, so a purse that exactly equals the price uncovers the button: for skill 1
// the cover shows at 999 gold and goes at 1000. Ownership plays no part here.
void cover_by_price(Skill_Handler& panel, const SkillWare& skill) {
    (panel.*skill.blocker)->set_active(panel.game().values<CoinCounter>().Amount < skill.price);
}

void buy(Skill_Handler& panel, const SkillWare& skill) {
    // The covers and the hidden buy buttons stop a purchase the purse cannot pay or of a skill
    // owned; this holds too when they fail.
    bool& flag = panel.game().values<SkillFlags>().*skill.flag;
    // Either mark is enough to refuse a second sale: the flag covers this run, the id also covers
    // skills kept from earlier ones.
    if (flag || (*panel.gm).*skill.id == 1) return;
    // Payment comes before any mark, so a short purse leaves the skill unowned and the gold
    // untouched. With 2600 gold, a skill at 2500 leaves 100.
    if (!spend_saved_gold(panel.game(), skill.price)) return;
    flag = true;
    panel.game().store().set_int(skill.key, 1);
    if (skill.flag == &SkillFlags::skill_1) panel.game().log().write("SAVED");
    (*panel.gm).*skill.id = 1;
}

}  // namespace

// The hub has to be found first, because the handler called next reads its ids through gm.
void Skill_Handler::start() {
    gm = find_hub(game());
    iconBlocersHandler();
}

void Skill_Handler::update() {
    if (isOpened) checkSkills();
}

// Works from the hub's ids and only switches objects off, so whatever stays covered keeps the
// state the scene gave it. With skills 1 and 2 owned, icons 2, 3 and 4 are uncovered and buttons 1
// and 2 hidden, while icon 5 still waits for skill 4.
void Skill_Handler::iconBlocersHandler() {
    if (gm->skill_Id_1 == 1) {
        icon_blocker_2->set_active(false);
        icon_blocker_4->set_active(false);
        buy_btn_1->set_active(false);
    }
    if (gm->skill_Id_2 == 1) {
        icon_blocker_3->set_active(false);
        buy_btn_2->set_active(false);
    }
    if (gm->skill_Id_4 == 1) {
        icon_blocker_5->set_active(false);
        buy_btn_4->set_active(false);
    }
    // Skills 5 and 3 are no prerequisite for another icon, so only their buttons go.
    if (gm->skill_Id_5 == 1) buy_btn_5->set_active(false);
    if (gm->skill_Id_3 == 1) buy_btn_3->set_active(false);
    bool none = true;
    // One id equal to 1 turns this false, and it stays false for the remaining rows.
    for (const SkillWare& skill : skills) none = none && (*gm).*skill.id != 1;
    if (none) game().log().write("No skills activated");
}

void Skill_Handler::Blocker_1() { cover_by_price(*this, skills[0]); }
void Skill_Handler::Blocker_2() { cover_by_price(*this, skills[1]); }
void Skill_Handler::Blocker_3() { cover_by_price(*this, skills[2]); }
void Skill_Handler::Blocker_4() { cover_by_price(*this, skills[3]); }
void Skill_Handler::Blocker_5() { cover_by_price(*this, skills[4]); }

// The covers are worked out afresh on each call, so they can come back as well as go. With 3000
// gold, buying skill 1 leaves 2000, and the covers of skills 2 and 4 return at the next check.
void Skill_Handler::checkSkills() {
    Blocker_1();
    Blocker_2();
    Blocker_3();
    Blocker_4();
    Blocker_5();
}

// Sets the flag alone; the covers are brought up to date by the next update.
void Skill_Handler::skillMenuOpened() { isOpened = true; }
void Skill_Handler::skillMenuClosed() { isOpened = false; }

void Skill_Handler::Activate_Skill_1() { buy(*this, skills[0]); }
void Skill_Handler::Activate_Skill_2() { buy(*this, skills[1]); }
void Skill_Handler::Activate_Skill_3() { buy(*this, skills[2]); }
void Skill_Handler::Activate_Skill_4() { buy(*this, skills[3]); }
void Skill_Handler::Activate_Skill_5() { buy(*this, skills[4]); }

// Uncovers icons from the flags of this run, which buy sets at once.
void Skill_Handler::IconBlockers() {
    IconBlocker1();
    IconBlocker2();
    IconBlocker3();
}

void Skill_Handler::IconBlocker1() {
    if (!game().values<SkillFlags>().skill_1) return;
    icon_blocker_2->set_active(false);
    icon_blocker_4->set_active(false);
    icon_blocker_6->set_active(false);
}

void Skill_Handler::IconBlocker2() {
    if (game().values<SkillFlags>().skill_2) icon_blocker_3->set_active(false);
}

// The number in the name is not the skill's: this one reads skill 4 and uncovers icon 5.
void Skill_Handler::IconBlocker3() {
    if (game().values<SkillFlags>().skill_4) icon_blocker_5->set_active(false);
}

// The cover descriptions repeat the prices of the skills table, so a changed price has to be
// changed in both.
void Skill_Handler::bind(ClassBuilder<Skill_Handler>& c) {
    c.value("skill_1", &SkillFlags::skill_1, "the skill of mana regeneration was bought in this game")
        .value("skill_2", &SkillFlags::skill_2, "the skill of stronger mana regeneration was bought in this game")
        .value("skill_3", &SkillFlags::skill_3, "the skill of opening magic walls was bought in this game")
        .value("skill_4", &SkillFlags::skill_4, "the skill of health regeneration was bought in this game")
        .value("skill_5", &SkillFlags::skill_5, "the skill of spear platforms was bought in this game")
        .value("skill_6", &SkillFlags::skill_6)
        .field("blocker_1", &Skill_Handler::blocker_1, "covers skill 1's buy button while the panel is open and the purse is under 1000 gold")
        .field("blocker_2", &Skill_Handler::blocker_2, "covers skill 2's buy button while the panel is open and the purse is under 2500 gold")
        .field("blocker_3", &Skill_Handler::blocker_3, "covers skill 3's buy button while the panel is open and the purse is under 5000 gold")
        .field("blocker_4", &Skill_Handler::blocker_4, "covers skill 4's buy button while the panel is open and the purse is under 2500 gold")
        .field("blocker_5", &Skill_Handler::blocker_5, "covers skill 5's buy button while the panel is open and the purse is under 5000 gold")
        .field("blocker_6", &Skill_Handler::blocker_6)
        .field("icon_blocker_2", &Skill_Handler::icon_blocker_2, "covers skill 2's icon until skill 1 is owned")
        .field("icon_blocker_3", &Skill_Handler::icon_blocker_3, "covers skill 3's icon until skill 2 is owned")
        .field("icon_blocker_4", &Skill_Handler::icon_blocker_4, "covers skill 4's icon until skill 1 is owned")
        .field("icon_blocker_5", &Skill_Handler::icon_blocker_5, "covers skill 5's icon until skill 4 is owned")
        .field("icon_blocker_6", &Skill_Handler::icon_blocker_6, "covers skill 6's icon until skill 1 is bought (IconBlockers)")
        .field("buy_btn_1", &Skill_Handler::buy_btn_1, "skill 1's buy button, hidden when it starts if the skill is owned")
        .field("buy_btn_2", &Skill_Handler::buy_btn_2, "skill 2's buy button, hidden when it starts if the skill is owned")
        .field("buy_btn_3", &Skill_Handler::buy_btn_3, "skill 3's buy button, hidden when it starts if the skill is owned")
        .field("buy_btn_4", &Skill_Handler::buy_btn_4, "skill 4's buy button, hidden when it starts if the skill is owned")
        .field("buy_btn_5", &Skill_Handler::buy_btn_5, "skill 5's buy button, hidden when it starts if the skill is owned")
        .field("gm", &Skill_Handler::gm, "the game hub, found when it starts; its skill ids keep what was bought across runs")
        .field("isOpened", &Skill_Handler::isOpened, "the skill panel is open: the covers follow the purse each frame")
        .op("iconBlocersHandler", &Skill_Handler::iconBlocersHandler)
        .op("Blocker_1", &Skill_Handler::Blocker_1)
        .op("Blocker_2", &Skill_Handler::Blocker_2)
        .op("Blocker_3", &Skill_Handler::Blocker_3)
        .op("Blocker_4", &Skill_Handler::Blocker_4)
        .op("Blocker_5", &Skill_Handler::Blocker_5)
        .op("checkSkills", &Skill_Handler::checkSkills)
        .op("skillMenuOpened", &Skill_Handler::skillMenuOpened)
        .op("skillMenuClosed", &Skill_Handler::skillMenuClosed)
        .op("Activate_Skill_1", &Skill_Handler::Activate_Skill_1)
        .op("Activate_Skill_2", &Skill_Handler::Activate_Skill_2)
        .op("Activate_Skill_3", &Skill_Handler::Activate_Skill_3)
        .op("Activate_Skill_4", &Skill_Handler::Activate_Skill_4)
        .op("Activate_Skill_5", &Skill_Handler::Activate_Skill_5)
        .op("IconBlockers", &Skill_Handler::IconBlockers)
        .op("IconBlocker1", &Skill_Handler::IconBlocker1)
        .op("IconBlocker2", &Skill_Handler::IconBlocker2)
        .op("IconBlocker3", &Skill_Handler::IconBlocker3);
}

}  // namespace saga
