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

void Quest_1::set_phase(int phase) {
    game().store().set_int(save_keys::Q_1, phase);
    questState = game().store().get_int(save_keys::Q_1);
    log_phase(game(), "Quest 1. state  phase = " + std::to_string(phase) + ". Int questState ==", questState);
}

void Quest_1::QuestPhase_1() { set_phase(1); }
void Quest_1::QuestPhase_2() { set_phase(2); }
void Quest_1::QuestPhase_3() { set_phase(3); }
void Quest_1::QuestPhase_4() { set_phase(4); }
void Quest_1::QuestPhase_5() { set_phase(5); }

void QUest_1_hide::start() {
    game().log().write(std::to_string(q1->questState) + "QUEST");
    if (q1->questState > 2) set_active_all(*this, {hiedeKingDialog, hidePickUpFlower}, false);
}

void Quest_handler2::start() {
    const int phase = q1->questState;
    if (phase == 2) {
        set_active_all(*this, {dialog1, dialog2, questHandler}, false);
        dialog3->set_active(true);
        game().log().write("Quest #1 phase == 2 - dwarf should direct you back to the garden");
    }
    if (phase == 3) {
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
    if (q1->questState != 4) return;
    dialog1->set_active(false);
    dialog2->set_active(true);
}

void quest_3::start() {
    if (QuestScript->questState == 4) {
        log_phase(game(), "Quest state ==", 4);
        canvas_no_quest->set_active(false);
        buttonn_activator->set_active(true);
    }
    if (QuestScript->questState >= 5) {
        log_phase(game(), "Gap is closed, Quest state ==", QuestScript->questState);
        set_active_all(*this, {canvas_no_quest, buttonn_activator, theGap}, false);
    }
}

void quest_3::closeGap() {
    game().destroy(&*theGap);
    buttonn_activator->set_active(false);
}

void Quest_finish_1::start() {
    questState = game().store().get_int(save_keys::Q_1);
    log_phase(game(), "Main quest ID =", questState);
    FinshQuest();
}

void Quest_finish_1::FinshQuest() {
    if (questState < 5) return;
    log_phase(game(), "You has finished the main quest! Hurra! Main quest ID =", questState);
    show1->set_active(true);
    set_active_all(*this, {hide1, hide2, hide3}, false);
}

void Quest_1::bind(ClassBuilder<Quest_1>& c) {
    c.field("questState", &Quest_1::questState)
        .op("QuestPhase_1", &Quest_1::QuestPhase_1)
        .op("QuestPhase_2", &Quest_1::QuestPhase_2)
        .op("QuestPhase_3", &Quest_1::QuestPhase_3)
        .op("QuestPhase_4", &Quest_1::QuestPhase_4)
        .op("QuestPhase_5", &Quest_1::QuestPhase_5);
}

void QUest_1_hide::bind(ClassBuilder<QUest_1_hide>& c) {
    c.field("q1", &QUest_1_hide::q1)
        .field("hiedeKingDialog", &QUest_1_hide::hiedeKingDialog)
        .field("hidePickUpFlower", &QUest_1_hide::hidePickUpFlower);
}

void Quest_handler2::bind(ClassBuilder<Quest_handler2>& c) {
    c.field("q1", &Quest_handler2::q1)
        .field("questHandler", &Quest_handler2::questHandler)
        .field("dialog1", &Quest_handler2::dialog1)
        .field("dialog2", &Quest_handler2::dialog2)
        .field("dialog3", &Quest_handler2::dialog3)
        .field("dialog4", &Quest_handler2::dialog4)
        .field("dialog5", &Quest_handler2::dialog5);
}

void Vova_Handler::bind(ClassBuilder<Vova_Handler>& c) {
    c.field("q1", &Vova_Handler::q1)
        .field("dialog1", &Vova_Handler::dialog1)
        .field("dialog2", &Vova_Handler::dialog2)
        .op("Volva_Dialogs", &Vova_Handler::Volva_Dialogs);
}

void quest_3::bind(ClassBuilder<quest_3>& c) {
    c.field("QuestScript", &quest_3::QuestScript)
        .field("theGap", &quest_3::theGap)
        .field("buttonn_activator", &quest_3::buttonn_activator)
        .field("canvas_no_quest", &quest_3::canvas_no_quest)
        .op("closeGap", &quest_3::closeGap);
}

void Quest_finish_1::bind(ClassBuilder<Quest_finish_1>& c) {
    c.field("questState", &Quest_finish_1::questState)
        .field("hide1", &Quest_finish_1::hide1)
        .field("hide2", &Quest_finish_1::hide2)
        .field("hide3", &Quest_finish_1::hide3)
        .field("show1", &Quest_finish_1::show1)
        .op("FinshQuest", &Quest_finish_1::FinshQuest);
}

}  // namespace saga
