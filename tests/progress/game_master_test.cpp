/*
 * Checks what the progress components take from the store at their start and what they write back,
 * with the hub at the centre. The tests about start-up write their keys first, then add the
 * components and run one frame, because that frame is where the keys are read. The hub that
 * awakens first is kept as the instance of its class, held per Game and not globally, so a test
 * that wants a fresh hub in the same game has to clear that instance.
 */
#include "common/skills.h"
#include "progress/game_master.h"

#include "economy/purse.h"
#include "economy/skill_handler.h"
#include "platform/collider.h"
#include "progress/character_pose.h"
#include "progress/global_save.h"
#include "progress/start_handler.h"
#include "support/gameplay_fixture.h"

namespace saga {
namespace {

struct HubTest : GameplayFixture {
    GameMaster* hub(const std::string& name = "GameMaster") { return add<GameMaster>(object(name, "GM")); }
};

TEST_F(HubTest, StartUpReadsPositionAndSkillsAndLogsThemInOneLine) {
    store->set_float("xPosition", 12.5f);
    store->set_float("yPosition", -3);
    store->set_int("skill_2", 1);
    store->set_int("skill_5", 1);
    GameMaster* gm = hub();
    game->frame(0.01f);
    EXPECT_EQ(gm->lastCheckPointPose, (Vec2{12.5f, -3}));
    EXPECT_EQ(gm->skill_Id_1, 0);
    EXPECT_EQ(gm->skill_Id_2, 1);
    EXPECT_EQ(gm->skill_Id_5, 1);
    EXPECT_EQ(count("skills _1 =0skills _2 =1skills _3 =0skills _4 =0skills _5 =1"), 1);
}

TEST_F(HubTest, CaveKeyFromQuestPhaseTwoOrMore) {
    for (auto [phase, key] : {std::pair{0, false}, {1, false}, {2, true}, {5, true}}) {
        game->reset();
        // The instance is cleared by hand so that this round's hub counts as the first one and
        // does not remove itself as a copy.
        game->values<GameMaster>().instance = nullptr;
        store->set_int("Q_1", phase);
        GameMaster* gm = hub();
        game->frame(0.01f);
        EXPECT_EQ(gm->KeyCave, key) << "Q_1 = " << phase;
    }
}

TEST_F(HubTest, LaterCopyRemovesItselfAtOnceAndIsNeverFound) {
    GameMaster* first = hub("First");
    GameMaster* copy = hub("Copy");
    // Turns false once the object is gone, where a plain pointer would dangle.
    ObjectRef copy_ref(&copy->object());
    game->awaken_new();
    EXPECT_EQ(game->values<GameMaster>().instance.get(), first);
    EXPECT_TRUE(first->object().kept_alive());
    // Holds before a frame has run: awaken_new alone is enough to settle which hub stays and to
    // keep the copy out of the tag search.
    EXPECT_EQ(game->find_with_tag("GM"), &first->object());
    game->frame(0.01f);
    EXPECT_FALSE(copy_ref);
}

TEST_F(HubTest, KillAllSkillsClearsKeysIdsAndThisRunsFlags) {
    store->set_int("skill_3", 1);
    GameMaster* gm = hub();
    game->frame(0.01f);
    gm->skill_Id_1 = 1;
    game->values<SkillFlags>().skill_1 = true;  // bought in this run
    gm->killAllSkills();
    EXPECT_EQ(gm->skill_Id_1, 0);
    EXPECT_EQ(gm->skill_Id_3, 0);
    // skill_1 was not stored before, so its key must come from killAllSkills, which writes zeros
    // and does not erase. The -1 default below tells a stored 0 from a missing key.
    EXPECT_TRUE(store->has_key("skill_1"));
    EXPECT_EQ(store->get_int("skill_3", -1), 0);
    EXPECT_FALSE(game->values<SkillFlags>().skill_1);  // or the skill would keep working until the game restarts
}

TEST_F(HubTest, DeepHubIsASingletonOfItsOwn) {
    GameMaster* gm = hub();
    // The two hub classes keep separate instances, so a GameMasterDeep beside a GameMaster stays
    // and the second GameMasterDeep goes.
    auto* deep = add<GameMasterDeep>(object("Deep", "GM2"));
    auto* deep_copy = add<GameMasterDeep>(object("DeepCopy", "GM2"));
    game->awaken_new();
    EXPECT_EQ(game->values<GameMaster>().instance.get(), gm);
    EXPECT_EQ(game->values<GameMasterDeep>().instance.get(), deep);
    EXPECT_TRUE(deep_copy->object().dying());
}

// Two games in one process, as two scenario runs or a replay beside the window: each keeps its
// own hub, purse and skills.
TEST_F(HubTest, TwoGamesSideBySideKeepTheirOwnHubPurseAndSkills) {
    GameMaster* mine = hub();
    auto other_store = open_memory_store(log);
    // Registry, log, adverts and browser are shared with the fixture's game; the store and what
    // values<T>() returns are not, and those are what the checks below compare.
    Game other(registry, *other_store, log, adverts, browser);
    Object* other_hub = other.create_object("GameMaster");
    other_hub->tag = "GM";
    GameMaster* theirs = add<GameMaster>(other_hub);
    game->frame(0.01f);
    other.frame(0.01f);
    EXPECT_EQ(game->values<GameMaster>().instance.get(), mine);
    EXPECT_EQ(other.values<GameMaster>().instance.get(), theirs);
    EXPECT_FALSE(theirs->object().dying()) << "the other game's hub is no copy of this one's";

    other.values<SkillFlags>().skill_2 = true;
    add_saved_gold(*game, 300);
    // Clears the skills of its own game; the flag set in the other one has to survive.
    mine->killAllSkills();
    EXPECT_EQ(game->values<CoinCounter>().Amount, 300);
    EXPECT_EQ(other.values<CoinCounter>().Amount, 0);
    EXPECT_FALSE(other_store->has_key("PlayerGold"));
    EXPECT_TRUE(other.values<SkillFlags>().skill_2);
}

TEST_F(HubTest, HeroIsPlacedAtTheHubsPositionAfterTheHubHasReadTheStore) {
    store->set_float("xPosition", 4);
    store->set_float("yPosition", 7);
    // The hero comes first in the scene: the hub must still start before it.
    auto* pose = add<CharacterPose>(object("Hero", "Player"));
    hub();
    game->frame(0.01f);
    EXPECT_EQ(pose->object().position(), Vec3(4, 7, 0));
}

TEST_F(HubTest, PlacementWithoutAHubWritesOneLineAndLeavesTheHeroAlone) {
    Object* hero = object("Hero", "Player");
    hero->set_position({3, 3, 0});
    add<CharacterPose>(hero);
    game->frame(0.01f);
    EXPECT_EQ(hero->position(), Vec3(3, 3, 0));
    EXPECT_EQ(count("Missing reference: CharacterPose.gm is not set on Hero (start skipped)"), 1);
}

TEST_F(HubTest, KillAllSavesEmptiesStoreAndPurseAndResetsTheRestartPoint) {
    GameMaster* gm = hub();
    auto* save = add<GlobalSave>(object("Save"));
    game->frame(0.01f);
    // The store and the purse in memory are two copies of the gold, so both are filled and both
    // must end up empty.
    store->set_int("PlayerGold", 300);
    game->values<CoinCounter>().Amount = 300;
    gm->KeyCave = true;
    gm->skill_Id_2 = 1;
    save->killAllSaves();
    EXPECT_FALSE(store->has_key("PlayerGold"));
    EXPECT_EQ(game->values<CoinCounter>().Amount, 0);
    EXPECT_FALSE(gm->KeyCave);
    EXPECT_EQ(gm->lastCheckPointPose, (Vec2{-1698, -185}));
    // Skills are outside this reset: the id set above stays.
    EXPECT_EQ(gm->skill_Id_2, 1);
}

TEST_F(HubTest, GlobalSaveRecordsTheLevelOnlyForTheHero) {
    auto* save = add<GlobalSave>(object("Save"));
    save->LevelNumber = 2;
    Object* rock = object("Rock", "Ground");
    auto* rock_box = add<BoxCollider>(rock);
    Object* hero = object("Hero", "Player");
    auto* hero_box = add<BoxCollider>(hero);
    // The rock goes first, while the key is still absent, so a write for it would show.
    save->on_trigger_enter(*rock_box);
    EXPECT_FALSE(store->has_key("LevelOne"));
    save->on_trigger_enter(*hero_box);
    EXPECT_EQ(store->get_int("LevelOne"), 2);
}

TEST_F(HubTest, MenuSwitchFollowsTheGameStartedFlag) {
    struct Case {
        int stored;
        bool continue_shown, new_game_shown, new_game2_shown;
    };
    // 0 leaves newGame alone on the menu, 1 swaps it for continueBtn and newGame2, and 7, which is
    // neither, ends with all three shown.
    for (Case c : {Case{0, false, true, false}, Case{1, true, false, true}, Case{7, true, true, true}}) {
        game->reset();
        store->set_int("game_started", c.stored);
        auto* menu = add<Start_handler>(object("Menu"));
        menu->continueBtn = object("Continue");
        menu->newGame = object("NewGame");
        menu->newGame2 = object("NewGame2");
        game->frame(0.01f);
        EXPECT_EQ(menu->newGameState, c.stored);
        EXPECT_EQ(menu->continueBtn->active_self(), c.continue_shown) << c.stored;
        EXPECT_EQ(menu->newGame->active_self(), c.new_game_shown) << c.stored;
        EXPECT_EQ(menu->newGame2->active_self(), c.new_game2_shown) << c.stored;
    }
}

}  // namespace
}  // namespace saga
