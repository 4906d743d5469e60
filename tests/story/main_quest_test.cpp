/*
 * Checks how the main quest's phase, an integer saved under "Q_1", travels from the save store to
 * the scene and back. MainQuestScene builds the components around one Quest_1 and keeps the
 * objects they switch in a map by name; the first frame starts them, and the map is then compared
 * with shown_in(). Other tests change the phase through Quest_1 and read it from the store,
 * questState and the log. The phase is read at start, so a test must store it before that first
 * frame.
 */
#include "story/main_quest.h"

#include <map>
#include <optional>
#include <string>

#include "platform/codec.h"
#include "platform/operations.h"
#include "story/story_fixture.h"

namespace saga {
namespace {

// A scene with every main-quest component, as they stand in the levels.
struct MainQuestScene : StoryFixture {
    // All objects start as `initially`, so a change is seen whichever way it goes.
    void build(bool initially) {
        quest = add<Quest_1>(object("Quest"));
        auto* hide = add<QUest_1_hide>(object("KingSide"));
        hide->q1 = quest;
        hide->hiedeKingDialog = tracked("King", initially);
        hide->hidePickUpFlower = tracked("Flower", initially);
        auto* dwarf = add<Quest_handler2>(object("Dwarf"));
        dwarf->q1 = quest;
        dwarf->questHandler = tracked("QuestHandler", initially);
        dwarf->dialog1 = tracked("Dialog1", initially);
        dwarf->dialog2 = tracked("Dialog2", initially);
        dwarf->dialog3 = tracked("Dialog3", initially);
        dwarf->dialog4 = tracked("Dialog4", initially);
        dwarf->dialog5 = tracked("Dialog5", initially);
        gap = add<quest_3>(object("GapSide"));
        gap->QuestScript = quest;
        gap->theGap = tracked("Gap", initially);
        gap->buttonn_activator = tracked("GapButton", initially);
        gap->canvas_no_quest = tracked("NoQuest", initially);
        auto* finish = add<Quest_finish_1>(object("Finish"));
        finish->hide1 = tracked("Hide1", initially);
        finish->hide2 = tracked("Hide2", initially);
        finish->hide3 = tracked("Hide3", initially);
        finish->show1 = tracked("Show1", initially);
    }
    // The assignment yields the stored pointer, so one call makes the object, files it for the
    // checks and wires it to a component. Names must differ, since a repeated one would replace
    // the earlier entry.
    Object* tracked(const std::string& name, bool active) { return objects[name] = made(name, active); }
    std::map<std::string, Object*> objects;
    Quest_1* quest = nullptr;
    quest_3* gap = nullptr;
};

// What each phase shows when the scene starts; no entry: left as the scene has it.
std::map<std::string, bool> shown_in(int phase) {
    // In phase 3, for example, King, Flower, QuestHandler and Dialog1 to Dialog3 are off and
    // Dialog4 is on. The gap and finish objects get no entry there, so they must keep their
    // initial state.
    std::map<std::string, bool> s;
    if (phase > 2) s["King"] = s["Flower"] = false;
    if (phase >= 2 && phase <= 4) s["QuestHandler"] = s["Dialog1"] = s["Dialog2"] = false;
    if (phase == 2) s["Dialog3"] = true;
    if (phase == 3) s["Dialog3"] = false, s["Dialog4"] = true;
    if (phase == 4) s["Dialog3"] = s["Dialog4"] = false, s["Dialog5"] = true;
    if (phase == 4) s["NoQuest"] = false, s["GapButton"] = true;
    if (phase >= 5) s["NoQuest"] = s["GapButton"] = s["Gap"] = false;
    if (phase >= 5) s["Show1"] = true, s["Hide1"] = s["Hide2"] = s["Hide3"] = false;
    return s;
}

// The saved phase, or none: the key was never written.
struct PhaseAtStart : MainQuestScene, ::testing::WithParamInterface<std::optional<int>> {};

TEST_P(PhaseAtStart, EachComponentShowsThePhaseAndSaysSo) {
    // An absent key must behave like a saved 0, down to the number in the log lines.
    const int phase = GetParam().value_or(0);
    for (bool initially : {true, false}) {
        store->delete_all();
        if (GetParam()) store->set_int("Q_1", phase);
        game->reset();
        // These pointers belong to the scene from before the reset; build() fills the map again.
        objects.clear();
        log.mark();
        build(initially);
        game->frame(0.01f);
        EXPECT_EQ(quest->questState, phase);
        const auto expected = shown_in(phase);
        for (auto& [name, o] : objects) {
            auto it = expected.find(name);
            EXPECT_EQ(o->active_self(), it == expected.end() ? initially : it->second)
                << name << " in phase " << phase << ", starting " << (initially ? "active" : "inactive");
        }
        const std::string n = std::to_string(phase);
        EXPECT_EQ(count("Current state of Quest #1. Int questState ==" + n), 1);
        EXPECT_EQ(count(n + "QUEST"), 1);
        EXPECT_EQ(count("Main quest ID =" + n), 1);
        // The bool compares as 0 or 1, so the line must appear once in its own phase and not at
        // all in the others.
        EXPECT_EQ(count("Quest #1 phase == 2 - dwarf should direct you back to the garden"), phase == 2);
        EXPECT_EQ(count("Quest #1 phase == 3 - dwarf give you MEAD"), phase == 3);
        EXPECT_EQ(count("Quest #1 phase == 4 - you can go to close the dark gape"), phase == 4);
        EXPECT_EQ(count("Quest state ==4"), phase == 4);
        EXPECT_EQ(count("Gap is closed, Quest state ==" + n), phase >= 5);
        EXPECT_EQ(count("You has finished the main quest! Hurra! Main quest ID =" + n), phase >= 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, PhaseAtStart,
                         ::testing::Values(std::nullopt, 0, 1, 2, 3, 4, 5, 6),
                         [](const auto& info) {
                             return info.param ? "Phase" + std::to_string(*info.param) : std::string("Absent");
                         });

TEST_F(MainQuestScene, EveryPhaseOperationStoresItsPhaseFromAnyPhaseBackwardsIncluded) {
    build(true);
    game->frame(0.01f);
    // As the scenes' buttons call them.
    auto phase = [&](int n) {
        // A failed ASSERT leaves just this lambda, not the test, so the checks after the call
        // still run.
        ASSERT_TRUE(invoke(*game, &quest->object(), "Quest_1", "QuestPhase_" + std::to_string(n), json()));
    };
    for (int from = 1; from <= 5; ++from)
        for (int to = 1; to <= 5; ++to) {
            phase(from);
            // Marked after the first change, so that when `from` equals `to` its log line is not
            // counted. Setting the phase it already has must still log once.
            log.mark();
            phase(to);
            EXPECT_EQ(store->get_int("Q_1"), to) << from << " -> " << to;
            EXPECT_EQ(quest->questState, to) << from << " -> " << to;
            const std::string n = std::to_string(to);
            EXPECT_EQ(count("Quest 1. state  phase = " + n + ". Int questState ==" + n), 1) << from << " -> " << to;
        }
}

TEST_F(MainQuestScene, ThePhaseSetInAScenePersistsAndShowsAtTheNextStart) {
    build(true);
    game->frame(0.01f);
    quest->QuestPhase_3();
    EXPECT_TRUE(objects["King"]->active_self());  // read only when the scene starts
    // The store belongs to the fixture and not to the game, so the 3 saved above is there for the
    // next start.
    game->reset();
    objects.clear();
    build(true);
    game->frame(0.01f);
    EXPECT_EQ(quest->questState, 3);
    EXPECT_FALSE(objects["King"]->active_self());
}

TEST_F(MainQuestScene, ClosingTheGapRemovesItButLeavesThePhase) {
    // Phase 4 switches the button on at start although build(false) made it inactive, which lets
    // the test see closeGap() switch it off.
    store->set_int("Q_1", 4);
    build(false);
    game->frame(0.01f);
    ObjectRef the_gap(objects["Gap"]);
    ASSERT_TRUE(objects["GapButton"]->active_self());
    gap->closeGap();
    EXPECT_FALSE(objects["GapButton"]->active_self());
    // The button is off as soon as closeGap() returns, but the gap's removal is checked after a
    // further frame.
    game->frame(0.01f);
    EXPECT_FALSE(the_gap);
    EXPECT_EQ(store->get_int("Q_1"), 4);
    EXPECT_EQ(quest->questState, 4);
}

TEST_F(GameplayFixture, TheSeeressSwapsHerDialogsOnlyInPhaseFour) {
    for (int phase = 0; phase <= 5; ++phase) {
        auto* quest = add<Quest_1>(object("Quest"));
        // Set directly: no frame runs in this test, so no phase loaded at start replaces the
        // value.
        quest->questState = phase;
        auto* volva = add<Vova_Handler>(object("Volva"));
        volva->q1 = quest;
        volva->dialog1 = object("First");
        volva->dialog2 = object("Second");
        volva->dialog2->set_active(false);
        volva->Volva_Dialogs();
        EXPECT_EQ(volva->dialog1->active_self(), phase != 4) << phase;
        EXPECT_EQ(volva->dialog2->active_self(), phase == 4) << phase;
    }
}

}  // namespace
}  // namespace saga
