#pragma once
#include "platform/object.h"


namespace saga {

// The druid's side quest: one phase, 0 to 3, kept under "DQ_1" apart from the main quest. Both
// sides show the phase when their scene starts; the scenes advance it in any order.

// The scroll's side: found in phase 1.
class Druid_Quest : public Behaviour {
    SAGA_CLASS(Druid_Quest, Behaviour)
public:
    static void bind(ClassBuilder<Druid_Quest>& c);
    int druid_quest = 0;
    ObjectRef hide1;  // the scroll

    void start() override;
    void Quest_Pahse_1();
};

// The druids' side: the first druid takes the scroll, the second is then set free.
class Druid_Quest_2 : public Behaviour {
    SAGA_CLASS(Druid_Quest_2, Behaviour)
public:
    static void bind(ClassBuilder<Druid_Quest_2>& c);
    int druid_quest_id = 0;
    ObjectRef druid_1;
    ObjectRef druid_1_UI;
    ObjectRef druid_2;
    ObjectRef druid_2_UI;

    void start() override;
    void GiveScroll();
    void Druid_Freedom();
};

}  // namespace saga
