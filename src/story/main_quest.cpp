/*
 * Saves the main quest's phase in the game's store and sets up scene objects according to it. One
 * component owns the loading and saving, and most of the others read its in-memory phase through a
 * reference; the finishing component reads the store itself. The order matters: the phase is
 * loaded in awake so that it is ready when the others read it in start. Saving a phase does not
 * run their start logic again, so the objects keep their state until the next start or until one
 * of the bound operations changes them.
 */
#include "story/main_quest.h"

#include <string>

#include "common/save_keys.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "story/objects.h"
#include "story/quest_log.h"

namespace saga {

void Quest_1::awake() {
    questState = game().store().get_int(save_keys::Q_1);
    log_phase(game(), "Current state of Quest #1. Int questState ==", questState);
}

// Saves first and then reads the value back, so questState holds what the store returns. The log
// shows both numbers: phase 3 ends as "phase = 3. Int questState ==3" when the store returns the
// same value.
void Quest_1::set_phase(int phase) {
    game().store().set_int(save_keys::Q_1, phase);
    questState = game().store().get_int(save_keys::Q_1);
    log_phase(game(), "Quest 1. state  phase = " + std::to_string(phase) + ". Int questState ==", questState);
}

// These five are the operations the scene can call. None compares the new phase with the current
// one, so calling this after phase 4 takes the quest back to 1.
void Quest_1::QuestPhase_1() { set_phase(1); }
void Quest_1::QuestPhase_2() { set_phase(2); }
void Quest_1::QuestPhase_3() { set_phase(3); }
void Quest_1::QuestPhase_4() { set_phase(4); }
void Quest_1::QuestPhase_5() { set_phase(5); }

void QUest_1_hide::start() {
    game().log().write(std::to_string(q1->questState) + "QUEST");
    // Phase 3 is the first to pass this test. In phases 0 to 2 both objects keep the state the
    // scene gave them.
    if (q1->questState > 2) set_active_all(*this, {hiedeKingDialog, hidePickUpFlower}, false);
}

void Quest_handler2::start() {
    // Read once, so at most one of the three branches below runs.
    const int phase = q1->questState;
    if (phase == 2) {
        set_active_all(*this, {dialog1, dialog2, questHandler}, false);
        dialog3->set_active(true);
        game().log().write("Quest #1 phase == 2 - dwarf should direct you back to the garden");
    }
    if (phase == 3) {
        // The list of hidden objects grows with the phase: each branch also hides the dialog that
        // the phase before it showed, so a single dialog of the five is left on whatever the
        // scene's defaults were.
        set_active_all(*this, {dialog1, dialog2, questHandler, dialog3}, false);
        dialog4->set_active(true);
        game().log().write("Quest #1 phase == 3 - dwarf give you MEAD");
    }
    if (phase == 4) {
        set_active_all(*this, {dialog1, dialog2, questHandler, dialog3, dialog4}, false);
        dialog5->set_active(true);
        game().log().write("Quest #1 phase == 4 - you can go to close the dark gape");
    }
}

void Vova_Handler::Volva_Dialogs() {
    // Reads the phase at the moment of the call, so a move to phase 4 made earlier in the same
    // visit already counts. In any other phase both dialogs stay as they are.
    if (q1->questState != 4) return;
    dialog1->set_active(false);
    dialog2->set_active(true);
}

void quest_3::start() {
    // This test and the next cannot both pass, and a phase below 4 changes nothing. At phase 4 the
    // gap itself is left alone, since the hero has yet to close it.
    if (QuestScript->questState == 4) {
        log_phase(game(), "Quest state ==", 4);
        canvas_no_quest->set_active(false);
        buttonn_activator->set_active(true);
    }
    if (QuestScript->questState >= 5) {
        log_phase(game(), "Gap is closed, Quest state ==", QuestScript->questState);
        // The gap is only hidden here, while closeGap destroys it.
        set_active_all(*this, {canvas_no_quest, buttonn_activator, theGap}, false);
    }
}

void quest_3::closeGap() {
    // Neither questState nor the store changes here. If phase 5 is not saved as well, the next
    // start still finds phase 4 and offers the button again.
    game().destroy(&*theGap);
    buttonn_activator->set_active(false);
}

void Quest_finish_1::start() {
    // Taken straight from the store, so this component works in a scene that has no Quest_1.
    questState = game().store().get_int(save_keys::Q_1);
    log_phase(game(), "Main quest ID =", questState);
    FinshQuest();
}

void Quest_finish_1::FinshQuest() {
    // Tests the copy loaded by start. If that was 4 and phase 5 is saved later in the visit,
    // calling this operation still changes nothing until the next start.
    if (questState < 5) return;
    log_phase(game(), "You has finished the main quest! Hurra! Main quest ID =", questState);
    show1->set_active(true);
    set_active_all(*this, {hide1, hide2, hide3}, false);
}

void Quest_1::bind(ClassBuilder<Quest_1>& c) {
    c.field("questState", &Quest_1::questState, "the main quest's phase, 0 to 5, saved under \"Q_1\"")
        .op("QuestPhase_1", &Quest_1::QuestPhase_1)
        .op("QuestPhase_2", &Quest_1::QuestPhase_2)
        .op("QuestPhase_3", &Quest_1::QuestPhase_3)
        .op("QuestPhase_4", &Quest_1::QuestPhase_4)
        .op("QuestPhase_5", &Quest_1::QuestPhase_5);
}

void QUest_1_hide::bind(ClassBuilder<QUest_1_hide>& c) {
    c.field("q1", &QUest_1_hide::q1, "the main quest")
        .field("hiedeKingDialog", &QUest_1_hide::hiedeKingDialog, "the king's dialog, hidden when it starts past phase 2")
        .field("hidePickUpFlower", &QUest_1_hide::hidePickUpFlower, "the flower pickup, hidden when it starts past phase 2");
}

void Quest_handler2::bind(ClassBuilder<Quest_handler2>& c) {
    c.field("q1", &Quest_handler2::q1, "the main quest")
        .field("questHandler", &Quest_handler2::questHandler, "hidden when it starts in phases 2 to 4")
        .field("dialog1", &Quest_handler2::dialog1, "the dwarf's first dialog, hidden when it starts in phases 2 to 4")
        .field("dialog2", &Quest_handler2::dialog2, "the dwarf's second dialog, hidden when it starts in phases 2 to 4")
        .field("dialog3", &Quest_handler2::dialog3, "the dwarf's dialog sending the hero back to the garden, shown in phase 2")
        .field("dialog4", &Quest_handler2::dialog4, "the dwarf's dialog giving the mead, shown in phase 3")
        .field("dialog5", &Quest_handler2::dialog5, "the dwarf's dialog sending the hero to close the gap, shown in phase 4");
}

void Vova_Handler::bind(ClassBuilder<Vova_Handler>& c) {
    c.field("q1", &Vova_Handler::q1, "the main quest")
        .field("dialog1", &Vova_Handler::dialog1, "the seeress's first dialog, hidden by Volva_Dialogs in phase 4")
        .field("dialog2", &Vova_Handler::dialog2, "the seeress's second dialog, shown by Volva_Dialogs in phase 4")
        .op("Volva_Dialogs", &Vova_Handler::Volva_Dialogs);
}

void quest_3::bind(ClassBuilder<quest_3>& c) {
    c.field("QuestScript", &quest_3::QuestScript, "the main quest")
        .field("theGap", &quest_3::theGap, "the dark gap, removed by closeGap; hidden when it starts from phase 5 on")
        .field("buttonn_activator", &quest_3::buttonn_activator, "the button that closes the gap, shown when it starts in phase 4")
        .field("canvas_no_quest", &quest_3::canvas_no_quest, "hidden when it starts from phase 4 on")
        .op("closeGap", &quest_3::closeGap);
}

void Quest_finish_1::bind(ClassBuilder<Quest_finish_1>& c) {
    c.field("questState", &Quest_finish_1::questState, "the main quest's phase, read from \"Q_1\" when it starts")
        .field("hide1", &Quest_finish_1::hide1, "hidden once the main quest is done (phase 5)")
        .field("hide2", &Quest_finish_1::hide2, "hidden once the main quest is done (phase 5)")
        .field("hide3", &Quest_finish_1::hide3, "hidden once the main quest is done (phase 5)")
        .field("show1", &Quest_finish_1::show1, "shown once the main quest is done (phase 5)")
        .op("FinshQuest", &Quest_finish_1::FinshQuest);
}

}  // namespace saga
