/*
 * Checks the two sides of the druid quest, the scroll and the druids, which share one saved phase
 * under "DQ_1". Both read it when the scene starts and set their objects to match, and their
 * methods store a new phase and change some objects at once. The tests therefore write the store
 * first, build the scene, run one frame, and only then call the methods or compare.
 */
#include "story/druid_quests.h"

#include <array>
#include <optional>
#include <string>

#include "story/story_fixture.h"

namespace saga {
namespace {

struct DruidScene : StoryFixture {
    // All objects start as `initially`, so a change is seen whichever way it goes.
    void build(bool initially) {
        scroll = add<Druid_Quest>(object("ScrollSide"));
        scroll->hide1 = made("Scroll", initially);
        druids = add<Druid_Quest_2>(object("Druids"));
        druids->druid_1 = made("Druid1", initially);
        druids->druid_1_UI = made("Druid1UI", initially);
        druids->druid_2 = made("Druid2", initially);
        druids->druid_2_UI = made("Druid2UI", initially);
    }
    // In the order first druid, his UI, second druid, his UI; the expected arrays use the same
    // order.
    std::array<bool, 4> druids_shown() const {
        return {druids->druid_1->active_self(), druids->druid_1_UI->active_self(), druids->druid_2->active_self(),
                druids->druid_2_UI->active_self()};
    }
    Druid_Quest* scroll = nullptr;
    Druid_Quest_2* druids = nullptr;
};

// An empty optional means the key was never written, which differs from a stored 0 even though
// both must behave as phase 0.
struct DruidPhaseAtStart : DruidScene, ::testing::WithParamInterface<std::optional<int>> {};

TEST_P(DruidPhaseAtStart, BothSidesShowThePhase) {
    const int phase = GetParam().value_or(0);
    for (bool initially : {true, false}) {
        // Saved values outlive game->reset(), so the store is cleared on its own; otherwise the
        // absent case could meet an old key.
        store->delete_all();
        if (GetParam()) store->set_int("DQ_1", phase);
        game->reset();
        log.mark();
        build(initially);
        game->frame(0.01f);
        EXPECT_EQ(scroll->druid_quest, phase);
        EXPECT_EQ(druids->druid_quest_id, phase);
        // Two, because each side logs the same line once.
        EXPECT_EQ(count("Druid  quest ID =" + std::to_string(phase)), 2);
        EXPECT_EQ(scroll->hide1->active_self(), phase == 1 ? false : initially) << phase;
        // Indexed by phase. In phase 3 the second druid is shown without his UI, which
        // Druid_Freedom gives back.
        const std::array<bool, 4> by_phase[] = {
            {false, false, false, false}, {true, true, false, false}, {false, false, true, true}, {false, false, true, false}};
        const std::array<bool, 4> unchanged = {initially, initially, initially, initially};
        // Phase 4 has no row and must leave the four objects as built; the range check also keeps
        // the index inside the array.
        EXPECT_EQ(druids_shown(), phase >= 0 && phase <= 3 ? by_phase[phase] : unchanged) << phase;
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, DruidPhaseAtStart, ::testing::Values(std::nullopt, 0, 1, 2, 3, 4),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the absent value gets a word of its own.
                             return info.param ? "Phase" + std::to_string(*info.param) : std::string("Absent");
                         });

TEST_F(DruidScene, TheScrollPickupSetsPhaseOneFromAnyPhaseAndHidesTheScroll) {
    // In these phases the start leaves the scroll visible, so its hiding below is the work of the
    // pickup. Phases 2 and 3 also show that the pickup can set the quest back.
    for (int from : {0, 2, 3}) {
        store->set_int("DQ_1", from);
        game->reset();
        log.mark();
        build(true);
        game->frame(0.01f);
        scroll->Quest_Pahse_1();
        EXPECT_EQ(store->get_int("DQ_1"), 1) << from;
        EXPECT_EQ(scroll->druid_quest, 1) << from;
        EXPECT_FALSE(scroll->hide1->active_self()) << from;
        EXPECT_EQ(count("You get the Scroll - Druid  quest ID =1"), 1) << from;
    }
}

TEST_F(DruidScene, GivingTheScrollShowsTheSecondDruidAndFreeingHimGivesBackHisControl) {
    store->set_int("DQ_1", 1);
    build(true);
    game->frame(0.01f);
    druids->GiveScroll();
    EXPECT_EQ(store->get_int("DQ_1"), 2);
    EXPECT_EQ(druids->druid_quest_id, 2);
    // The start in phase 1 gave {true, true, false, false}; GiveScroll turns on the last two and
    // leaves the first two.
    EXPECT_EQ(druids_shown(), (std::array<bool, 4>{true, true, true, true}));  // the first stays until reload

    // Phase 3 is written by hand, since GiveScroll stops at 2; the new scene then starts with the
    // second druid's UI hidden.
    store->set_int("DQ_1", 3);
    game->reset();
    build(true);
    game->frame(0.01f);
    EXPECT_FALSE(druids->druid_2_UI->active_self());
    druids->Druid_Freedom();
    EXPECT_EQ(store->get_int("DQ_1"), 3);
    EXPECT_EQ(druids->druid_quest_id, 3);
    EXPECT_TRUE(druids->druid_2_UI->active_self());
}

}  // namespace
}  // namespace saga
