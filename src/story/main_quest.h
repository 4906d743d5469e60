#pragma once
#include "platform/object.h"


namespace saga {

// The main quest: one phase, 0 to 5, kept under "Q_1". The scenes advance it through
// `Quest_1`; the other components read it when their scene starts and show what belongs to it,
// so a change shows the next time the scene loads.

class Quest_1 : public Behaviour {
    SAGA_CLASS(Quest_1, Behaviour)
public:
    static void bind(ClassBuilder<Quest_1>& c);
    int questState = 0;

    // Loaded on creation, so that every component starting in the scene sees the saved phase.
    void awake() override;
    // Any phase may follow any other: the scenes decide the order.
    void QuestPhase_1();
    void QuestPhase_2();
    void QuestPhase_3();
    void QuestPhase_4();
    void QuestPhase_5();

private:
    void set_phase(int phase);
};

// From phase 3 on the king's dialog and the flower are gone.
class QUest_1_hide : public Behaviour {
    SAGA_CLASS(QUest_1_hide, Behaviour)
public:
    static void bind(ClassBuilder<QUest_1_hide>& c);
    Ref<Quest_1> q1;
    ObjectRef hiedeKingDialog;
    ObjectRef hidePickUpFlower;

    void start() override;
};

// The dwarf's dialog set for phases 2, 3 and 4; the other phases keep the scene's defaults.
class Quest_handler2 : public Behaviour {
    SAGA_CLASS(Quest_handler2, Behaviour)
public:
    static void bind(ClassBuilder<Quest_handler2>& c);
    Ref<Quest_1> q1;
    ObjectRef questHandler;
    ObjectRef dialog1;
    ObjectRef dialog2;
    ObjectRef dialog3;
    ObjectRef dialog4;
    ObjectRef dialog5;

    void start() override;
};

// The seeress's dialogs: the second one replaces the first in phase 4.
class Vova_Handler : public Behaviour {
    SAGA_CLASS(Vova_Handler, Behaviour)
public:
    static void bind(ClassBuilder<Vova_Handler>& c);
    Ref<Quest_1> q1;
    ObjectRef dialog1;
    ObjectRef dialog2;

    void Volva_Dialogs();
};

// The dark gap: its closing button is offered in phase 4, and from phase 5 the gap is gone.
class quest_3 : public Behaviour {
    SAGA_CLASS(quest_3, Behaviour)
public:
    static void bind(ClassBuilder<quest_3>& c);
    Ref<Quest_1> QuestScript;
    ObjectRef theGap;
    ObjectRef buttonn_activator;
    ObjectRef canvas_no_quest;

    void start() override;
    // Removes the gap for this visit only: the phase moves on through `QuestPhase_5`, which the
    // scene calls with it.
    void closeGap();
};

// What changes in a scene once the main quest is finished.
class Quest_finish_1 : public Behaviour {
    SAGA_CLASS(Quest_finish_1, Behaviour)
public:
    static void bind(ClassBuilder<Quest_finish_1>& c);
    int questState = 0;
    ObjectRef hide1;
    ObjectRef hide2;
    ObjectRef hide3;
    ObjectRef show1;

    void start() override;
    void FinshQuest();
};

}  // namespace saga
