/*
 * Loads the druids' quest phase from the game's store when a scene starts and switches scene
 * objects to match it. The operations bound at the end save a new phase through one shared helper
 * and change a few objects at once, without running the start logic again. Both components keep
 * their own copy of the phase, so a phase saved by one reaches the other's copy when that one next
 * starts.
 */
#include "story/druid_quests.h"

#include "common/save_keys.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "story/objects.h"
#include "story/quest_log.h"

namespace saga {

namespace {

// Stores the phase and returns it as read back.
int set_druid_phase(Game& game, int phase) {
    game.store().set_int(save_keys::DQ_1, phase);
    return game.store().get_int(save_keys::DQ_1);
}
}  // namespace

void Druid_Quest::start() {
    druid_quest = game().store().get_int(save_keys::DQ_1);
    log_phase(game(), "Druid  quest ID =", druid_quest);
    if (druid_quest == 1) hide1->set_active(false);
}

void Druid_Quest::Quest_Pahse_1() {
    druid_quest = set_druid_phase(game(), 1);
    log_phase(game(), "You get the Scroll - Druid  quest ID =", druid_quest);
    hide1->set_active(false);
}

void Druid_Quest_2::start() {
    druid_quest_id = game().store().get_int(save_keys::DQ_1);
    log_phase(game(), "Druid  quest ID =", druid_quest_id);
    // One row for each phase, with the columns in the order of the four calls below. Phase 2 picks
    // the third row, so the first druid and his dialog go off and the second druid and his dialog
    // come on.
    struct Shown {
        bool druid_1, druid_1_UI, druid_2, druid_2_UI;
    };
    static constexpr Shown by_phase[] = {
        {false, false, false, false},
        {true, true, false, false},
        {false, false, true, true},
        {false, false, true, false},
    };
    // Keeps the index inside the four rows. A saved value outside 0 to 3 leaves the druids as the
    // scene set them.
    if (druid_quest_id < 0 || druid_quest_id > 3) return;
    const Shown& shown = by_phase[druid_quest_id];
    druid_1->set_active(shown.druid_1);
    druid_1_UI->set_active(shown.druid_1_UI);
    druid_2->set_active(shown.druid_2);
    druid_2_UI->set_active(shown.druid_2_UI);
}

void Druid_Quest_2::GiveScroll() {
    druid_quest_id = set_druid_phase(game(), 2);
    // The first druid is not touched here; the phase 2 row hides him when this component next
    // starts.
    set_active_all(*this, {druid_2, druid_2_UI}, true);
}

void Druid_Quest_2::Druid_Freedom() {
    druid_quest_id = set_druid_phase(game(), 3);
    // The dialog stays up for this visit only: the phase 3 row shows the second druid without it
    // at the next start.
    druid_2_UI->set_active(true);
}

void Druid_Quest::bind(ClassBuilder<Druid_Quest>& c) {
    c.field("druid_quest", &Druid_Quest::druid_quest, "the druids' quest phase, 0 to 3, saved under \"DQ_1\"")
        .field("hide1", &Druid_Quest::hide1, "the scroll, hidden once the hero has it (phase 1)")
        .op("Quest_Pahse_1", &Druid_Quest::Quest_Pahse_1);
}

void Druid_Quest_2::bind(ClassBuilder<Druid_Quest_2>& c) {
    c.field("druid_quest_id", &Druid_Quest_2::druid_quest_id, "the druids' quest phase, 0 to 3, saved under \"DQ_1\"")
        .field("druid_1", &Druid_Quest_2::druid_1, "the first druid, shown in phase 1")
        .field("druid_1_UI", &Druid_Quest_2::druid_1_UI, "the first druid's dialog, shown in phase 1")
        .field("druid_2", &Druid_Quest_2::druid_2, "the second druid, shown in phases 2 and 3 and when the scroll is given")
        .field("druid_2_UI", &Druid_Quest_2::druid_2_UI, "the second druid's dialog, shown in phase 2, when the scroll is given and at the freeing")
        .op("GiveScroll", &Druid_Quest_2::GiveScroll)
        .op("Druid_Freedom", &Druid_Quest_2::Druid_Freedom);
}

}  // namespace saga
