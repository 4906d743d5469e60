/*
 * Follows the hero's way between scenes: checkpoints, level exits, menus, gold and the loading
 * screen, driven with a handful of objects and no scene data. Requests for a scene reach a
 * recorder when a frame runs, so tests that look at the loads call frame first. Many tests call
 * start, update or on_trigger_enter by hand and then check three places: the hub's fields, the
 * per-game values and the store. Hub and store can hold different positions, since an exit moves
 * the hub's restart point while the saved checkpoint stays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "app/register_all.h"
#include "economy/purse.h"
#include "economy/random_gold.h"
#include "hero/gauges.h"
#include "hero/ivor.h"
#include "platform/animation_data.h"
#include "platform/canvas.h"
#include "platform/collider.h"
#include "platform/game.h"
#include "platform/image.h"
#include "platform/rigid_body.h"
#include "platform/scene_source.h"
#include "platform/sprite.h"
#include "platform/text.h"
#include "progress/checkpoints.h"
#include "progress/game_master.h"
#include "progress/level_menu.h"
#include "progress/level_transitions.h"
#include "progress/loader.h"
#include "progress/main_menu.h"
#include "progress/menu_helpers.h"
#include "progress/pause_menu.h"
#include "support/game_fixture.h"

namespace saga {
namespace {

// Records the scenes the game asks for instead of building them.
class RecordedScenes : public SceneSource {
public:
    const std::vector<std::string>& scene_list() const override { return list; }
    // Returning true reports the load as done although no scene is built, so the game goes on and
    // the name is all that is left of it.
    bool load(Game&, const std::string& name) override {
        loaded.push_back(name);
        return true;
    }
    TemplateRef find_template(const std::string& name) override { return {name, nullptr}; }
    std::shared_ptr<const AnimationData> find_animation(const std::string&) override { return nullptr; }
    Object* instantiate(Game&, const TemplateData&, Object*) override { return nullptr; }

    // The position in this list is the scene number, counted from 0: 3 is VolvaCave, and 9 is past
    // the end.
    std::vector<std::string> list{"MainMenu", "LevelScena", "Valley", "VolvaCave", "VolvaCave2"};
    std::vector<std::string> loaded;
};

struct SceneFlow : ::testing::Test, GameFixture {
    // The active scene is named at the start because checkpoints save that name; the check for
    // Valley as LastScena relies on it.
    SceneFlow() : GameFixture(register_all) {
        game->set_scene_source(&scenes);
        game->set_active_scene("Valley");
    }

    Object* object(const std::string& name, const std::string& tag = "", Vec3 at = {}) {
        Object* o = game->create_object(name);
        o->tag = tag;
        o->set_position(at);
        return o;
    }
    // Something that touches a trigger: a body collider on an object with that tag.
    Collider& toucher(const std::string& tag) { return *add<BoxCollider>(object("toucher", tag)); }

    // Awakened so that components can find it when their start is called. No frame runs here, so a
    // test that needs more than that has to run one.
    GameMaster& hub() {
        GameMaster* gm = add<GameMaster>(object("Hub", "GM"));
        game->awaken_new();
        return *gm;
    }
    const std::vector<std::string>& loads() { return scenes.loaded; }
    bool logged(const std::string& line) {
        return std::find(log.lines().begin(), log.lines().end(), line) != log.lines().end();
    }

    RecordedScenes scenes;
};

// ---------------------------------------------------------------- checkpoints

TEST_F(SceneFlow, CheckpointSavesItsPositionAndSceneEveryTimeTheHeroTouchesIt) {
    GameMaster& gm = hub();
    auto* cp = add<CheckPoint>(object("Checkpoint", "", {-1650.5f, -190.25f}));
    cp->start();
    Collider& hero = toucher("Player");
    cp->on_trigger_enter(hero);
    cp->on_trigger_enter(hero);
    EXPECT_EQ(gm.lastCheckPointPose, (Vec2{-1650.5f, -190.25f}));
    EXPECT_FLOAT_EQ(store->get_float("xPosition"), -1650.5f);
    EXPECT_FLOAT_EQ(store->get_float("yPosition"), -190.25f);
    EXPECT_EQ(store->get_string("LastScena"), "Valley");
    // Two touches give two lines: a repeat is saved again, not skipped as already known.
    EXPECT_EQ(log.count_since_mark("Active scene is 'Valley'."), 2);
}

TEST_F(SceneFlow, CheckpointsIgnoreEverythingButTheHero) {
    GameMaster& gm = hub();
    auto* cp = add<CheckPoint>(object("Checkpoint", "", {3, 4}));
    auto* fire = add<CheckPointFire>(&cp->object());
    Object* flame = object("Flame");
    flame->set_active(false);
    fire->fire = flame;
    cp->start();
    Collider& enemy = toucher("Enemy");
    cp->on_trigger_enter(enemy);
    fire->on_trigger_enter(enemy);
    EXPECT_EQ(gm.lastCheckPointPose, (Vec2{0, 0}));
    EXPECT_FALSE(store->has_key("xPosition"));
    EXPECT_FALSE(store->has_key("LastScena"));
    EXPECT_FALSE(flame->active_self());
    fire->on_trigger_enter(toucher("Player"));
    EXPECT_TRUE(flame->active_self());
}

TEST_F(SceneFlow, DeepCheckpointMovesOnlyTheDeepHub) {
    // There is no GameMaster in this game. The deep checkpoint moves the hub tagged GM2 in memory
    // and leaves the store alone.
    Object* deep = object("DeepHub", "GM2");
    auto* gm = add<GameMasterDeep>(deep);
    game->awaken_new();
    auto* cp = add<CheckPointDeep>(object("DeepCheckpoint", "", {12, -7}));
    cp->start();
    cp->on_trigger_enter(toucher("Player"));
    EXPECT_EQ(gm->lastCheckPointPose, (Vec2{12, -7}));
    EXPECT_FALSE(store->has_key("xPosition"));
    EXPECT_FALSE(store->has_key("LastScena"));
}

TEST_F(SceneFlow, CheckpointEraserRemovesTheHubAtTheEndOfTheFrame) {
    GameMaster& gm = hub();
    auto* eraser = add<DeleteChekPoint>(object("Eraser"));
    eraser->RemoveGameMaster = &gm.object();
    // Goes false when the hub is gone; it is still true after the trigger because the removal
    // waits for the frame.
    Ref<GameMaster> kept(&gm);
    eraser->on_trigger_enter(toucher("Player"));
    EXPECT_TRUE(kept);
    game->frame(0.01f);
    EXPECT_FALSE(kept);
}

// ---------------------------------------------------------------- level transitions

template <class T>
void check_exit(SceneFlow& t, Vec3 entrance, const std::string& destination) {
    // The checks run once per exit class in a shared game, so the destination is added to failure
    // messages to tell which call broke.
    SCOPED_TRACE(destination);
    // Keys written by the exit before this one would make the store checks pass or fail for the
    // wrong reason.
    t.store->delete_all();
    Object* hubObject = t.game->create_object("Hub");
    hubObject->tag = "GM";
    auto* gm = t.add<GameMaster>(hubObject);
    auto* exit = t.add<T>(t.object("Exit"));
    Object* loading = t.object("LoadingScreen");
    loading->set_active(false);
    exit->Loader = loading;
    exit->healthScrypt = t.add<Health>(t.object("HealthBar"));
    exit->mannaScrypt = t.add<PowerBar>(t.object("ManaBar"));
    exit->start();
    // The destination is kept per exit class in the game's values, and it is there after start,
    // before anything touches the exit.
    EXPECT_EQ(t.game->template values<T>().CaveEntrance, entrance);
    EXPECT_EQ(t.game->template values<T>().LevelName, destination);

    // The enemy comes while nothing has moved yet, so a change made for it cannot be mistaken for
    // the hero's.
    exit->on_trigger_enter(t.toucher("Enemy"));
    EXPECT_FALSE(gm->MoveToNextLevel);
    EXPECT_FALSE(loading->active_self());

    // Set after start, so the saved 42 and 17 must have been read at the moment of the touch.
    t.game->template values<Health>().health = 42;
    t.game->template values<PowerBar>().Power = 17;
    exit->on_trigger_enter(t.toucher("Player"));
    EXPECT_TRUE(gm->MoveToNextLevel);
    EXPECT_FLOAT_EQ(t.store->get_float("PlayerHealth"), 42);
    EXPECT_FLOAT_EQ(t.store->get_float("PlayerManna"), 17);
    // In memory the hub is sent to the entrance, without its z; CharacterPose places the hero by
    // this field.
    EXPECT_EQ(gm->lastCheckPointPose, entrance.xy());
    EXPECT_TRUE(loading->active_self());
    // The saved checkpoint stays the last one touched.
    EXPECT_FALSE(t.store->has_key("xPosition"));
    EXPECT_FALSE(t.store->has_key("yPosition"));
    EXPECT_FALSE(t.store->has_key("LastScena"));
    hubObject->tag = "";  // the next exit finds its own hub
}

TEST_F(SceneFlow, EachExitRecordsItsDestinationAndSendsTheHeroToItsEntrance) {
    check_exit<Cave2_ToCave>(*this, {-1223.13f, -203.56f, 0}, "VolvaCave2");
    check_exit<FromDG_toValley>(*this, {-1963, -158.94f, 0}, "Valley");
    check_exit<FromValleyToCave>(*this, {-1501.061f, -199.1787f, 0}, "VolvaCave");
    check_exit<FromcCaveToValley>(*this, {-1310.142f, -184.8787f, 0}, "Valley");
}

TEST_F(SceneFlow, ValleyExitListsHealthBeforeMana) {
    auto names = [&](const char* cls) {
        std::vector<std::string> out;
        for (auto& f : registry.find(cls)->fields) out.push_back(f.name);
        return out;
    };
    // These two classes have the same four fields but swap the last two, so one list cannot serve
    // both.
    EXPECT_EQ(names("FromValleyToCave"), (std::vector<std::string>{"gm", "Loader", "healthScrypt", "mannaScrypt"}));
    EXPECT_EQ(names("FromcCaveToValley"), (std::vector<std::string>{"gm", "Loader", "mannaScrypt", "healthScrypt"}));
    EXPECT_EQ(names("FromMirkwood"), (std::vector<std::string>{"gm", "Loader", "mannaScrypt", "healthScrypt", "moveThere",
                                                                "nameOfScena"}));
}

TEST_F(SceneFlow, TwoMirkwoodExitsEachSendTheHeroToTheirOwnDestination) {
    GameMaster& gm = hub();
    // Builds and starts one exit. This class takes its destination from fields, so two exits in
    // one scene can lead to different places.
    auto exit = [&](Vec3 there, const std::string& scene) {
        auto* e = add<FromMirkwood>(object("Exit"));
        e->moveThere = there;
        e->nameOfScena = scene;
        e->Loader = object("Loading");
        e->healthScrypt = add<Health>(object("HealthBar"));
        e->mannaScrypt = add<PowerBar>(object("ManaBar"));
        e->start();
        return e;
    };
    FromMirkwood* west = exit({-50, 2}, "Valley");
    FromMirkwood* east = exit({80, -4}, "VolvaCave");
    EXPECT_EQ(game->values<FromMirkwood>().LevelName, "VolvaCave");  // the last exit to start
    west->on_trigger_enter(toucher("Player"));
    EXPECT_EQ(gm.lastCheckPointPose, (Vec2{-50, 2}));
    east->on_trigger_enter(toucher("Player"));
    EXPECT_EQ(gm.lastCheckPointPose, (Vec2{80, -4}));
    // The class shares one set of values, and the later start had overwritten it. Going west again
    // shows that a touch uses the exit's own fields.
    west->on_trigger_enter(toucher("Player"));
    EXPECT_EQ(gm.lastCheckPointPose, (Vec2{-50, 2}));
}

TEST_F(SceneFlow, ExitWithoutAHubChangesNothingAndLogsOnce) {
    auto* exit = add<FromcCaveToValley>(object("Exit"));
    Object* loading = object("Loading");
    loading->set_active(false);
    exit->Loader = loading;
    exit->healthScrypt = add<Health>(object("HealthBar"));
    exit->mannaScrypt = add<PowerBar>(object("ManaBar"));
    game->awaken_new();
    game->frame(0.01f);  // start, without a hub
    Collider& hero = toucher("Player");
    // guarded turns the missing hub into a log line that carries the given word, contact, and the
    // test goes on.
    game->guarded(*exit, "contact", [&] { exit->on_trigger_enter(hero); });
    EXPECT_FALSE(loading->active_self());
    EXPECT_FALSE(store->has_key("PlayerHealth"));
    EXPECT_TRUE(logged("Missing reference: FromcCaveToValley.gm is not set on Exit (contact skipped)"));
}

TEST_F(SceneFlow, NextLevelTransitionLeavesForAnythingCarryingTheHero) {
    auto* next = add<NextLevelTransition>(object("Door"));
    next->ScenaName = "VolvaCave";
    next->on_trigger_enter(toucher("Player"));  // tagged, but not the hero
    Object* untagged = object("Hero");
    add<ivor>(untagged);
    // It is the ivor component on the toucher's object that counts here, not the Player tag as for
    // the other exits.
    next->on_trigger_enter(*add<BoxCollider>(untagged));
    // The request waits for a frame; a length of 0 carries it out without moving time.
    game->frame(0);
    EXPECT_EQ(loads(), (std::vector<std::string>{"VolvaCave"}));
    EXPECT_FALSE(store->has_key("PlayerHealth"));
}

TEST_F(SceneFlow, LevelNameAndFastTravelSetWhatTheNextStartUses) {
    GameMaster& gm = hub();
    Object* hero = object("Hero", "Player");
    auto* ivo = add<ivor>(hero);
    auto* name = add<CurrentLevelName>(object("LevelName"));
    name->LevelName = "VolvaCave";
    name->start();
    name->on_trigger_enter(toucher("Enemy"));
    EXPECT_EQ(ivo->Level, "");
    name->on_trigger_enter(*add<BoxCollider>(hero));
    EXPECT_EQ(ivo->Level, "VolvaCave");

    auto* travel = add<FastTrevel>(object("Travel"));
    travel->playerPose = {-900, -150};
    travel->start();
    // Moves the hub's restart point, which is where a CharacterPose puts the hero at its start.
    travel->SetPlayerPosition();
    EXPECT_EQ(gm.lastCheckPointPose, (Vec2{-900, -150}));
}

// ---------------------------------------------------------------- level menu

TEST_F(SceneFlow, LevelMenuFreesTheFirstLevelOnlyForARecordOfOne) {
    struct Case {
        std::optional<int> saved;
        bool one, two, three, blocked;
    };
    // A record of exactly 1 hides the blocker. 2 and 3 set their own flags but leave it up, and a
    // missing record reads as 0, which sets no flag, just like the unknown 7.
    for (const Case& c : {Case{std::nullopt, false, false, false, true}, Case{1, true, false, false, false},
                          Case{2, false, true, false, true}, Case{3, false, false, true, true},
                          Case{7, false, false, false, true}}) {
        SCOPED_TRACE(c.saved.value_or(-1));
        store->delete_all();
        if (c.saved) store->set_int("LevelOne", *c.saved);
        auto* menu = add<LeveSavelController>(object("LevelMenu"));
        // New in each round and active from the start, so an inactive blocker was hidden by this
        // round's menu.
        Object* blocker = object("Blocker");
        menu->Blocker1 = blocker;
        menu->start();
        EXPECT_EQ(menu->Level, c.saved.value_or(0));
        EXPECT_EQ(menu->LevelOne, c.one);
        EXPECT_EQ(menu->LevelTwo, c.two);
        EXPECT_EQ(menu->LevelThree, c.three);
        EXPECT_EQ(blocker->active_self(), c.blocked);
    }
}

// ---------------------------------------------------------------- main menu

TEST_F(SceneFlow, MainMenuButtonSwapsItsLookWhilePressed) {
    Object* button = object("NewGame");
    auto* sprite = add<Sprite>(button);
    auto* menu = add<MainMenu>(button);
    menu->BUTTON.color = {1, 0, 0, 1};
    menu->BUTTON_2.color = {0, 0, 1, 1};
    game->awaken_new();
    game->frame(0.01f);
    game->pointer_down(button);
    EXPECT_EQ(sprite->look, menu->BUTTON_2);
    game->pointer_up(button);
    EXPECT_EQ(sprite->look, menu->BUTTON);
}

TEST_F(SceneFlow, MainMenuClickDoesWhatItsActionSays) {
    struct Case {
        std::string action;
        std::vector<std::string> loads;
        bool confirm;
    };
    // Case matters: exit opens the confirmation panel, while Exit neither opens it nor loads a
    // scene.
    for (const Case& c : {Case{"New Game", {"Valley"}, false}, Case{"Main Menu", {"MainMenu"}, false},
                          Case{"exit", {}, true}, Case{"Exit", {}, false}}) {
        SCOPED_TRACE(c.action);
        scenes.loaded.clear();
        auto* menu = add<MainMenu>(object("Button"));
        Object* confirm = object("Confirm");
        confirm->set_active(false);
        menu->action = c.action;
        menu->CLOSE = confirm;
        game->set_time_scale(0);
        menu->on_pointer_click();
        EXPECT_EQ(confirm->active_self(), c.confirm);
        game->frame(0);  // a load frees this scene's objects
        EXPECT_EQ(loads(), c.loads);
    }
}

TEST_F(SceneFlow, MainMenuActionsLoadTheirScenesAtNormalSpeed) {
    struct Case {
        void (MainMenu::*action)();
        std::string saved, scene;
    };
    // Play goes to the saved scene and falls back to Valley when none is stored. PlayKingsValley
    // gets the same saved VolvaCave and goes to Valley all the same.
    for (const Case& c : {Case{&MainMenu::Play, "VolvaCave", "VolvaCave"}, Case{&MainMenu::Play, "", "Valley"},
                          Case{&MainMenu::PlayKingsValley, "VolvaCave", "Valley"},
                          Case{&MainMenu::LevelMenu, "", "LevelScena"}, Case{&MainMenu::OpenMainMenu, "", "MainMenu"}}) {
        SCOPED_TRACE(c.scene);
        scenes.loaded.clear();
        store->delete_all();
        if (!c.saved.empty()) store->set_string("LastScena", c.saved);
        auto* menu = add<MainMenu>(object("Menu"));
        menu->start();
        // Stands for a game left paused: without the reset to 1 the next scene would begin frozen.
        game->set_time_scale(0);
        (menu->*c.action)();
        EXPECT_EQ(game->time_scale(), 1);
        game->frame(0);
        EXPECT_EQ(loads(), std::vector<std::string>{c.scene});
    }
}

TEST_F(SceneFlow, ContinueResumesAtTheSavedCheckpointNotWhereTheHubWasSentSince) {
    GameMaster& gm = hub();
    store->set_string("LastScena", "Valley");
    store->set_float("xPosition", -1680);
    store->set_float("yPosition", -185);
    gm.lastCheckPointPose = {-1501.061f, -199.1787f};  // a level exit's entrance
    auto* menu = add<MainMenu>(object("Menu"));
    menu->start();
    menu->Play();
    // Play copies the stored position into the hub, so the exit's entrance held there is replaced.
    EXPECT_EQ(gm.lastCheckPointPose, (Vec2{-1680, -185}));
}

TEST_F(SceneFlow, ContinueNamesTheSceneStillRunningAndExitSaysBye) {
    game->set_active_scene("MainMenu");
    auto* menu = add<MainMenu>(object("Menu"));
    // Logs the scene that is active during the call, since the load it asks for happens in the
    // frame further down.
    menu->continueFunction();
    EXPECT_TRUE(logged("Active scene is 'MainMenu'."));
    menu->ExitGame();
    EXPECT_TRUE(logged("Bye!"));
    EXPECT_TRUE(game->quit_requested());
    // A requested quit does not stop this frame, so the load from continueFunction still arrives.
    game->frame(0);
    EXPECT_EQ(loads(), std::vector<std::string>{"Valley"});
}

TEST_F(SceneFlow, PauseKeyOrAxisOnTheMenuOpensItsPanel) {
    auto* menu = add<MainMenu>(object("Menu"));
    Object* panel = object("Panel");
    panel->set_active(false);
    menu->OPEN = panel;
    game->awaken_new();
    game->frame(0.01f);
    EXPECT_FALSE(panel->active_self());
    game->input().set_touch_axis("Pause", 1);
    game->frame(0.01f);
    EXPECT_TRUE(panel->active_self());
    panel->set_active(false);
    // The axis goes back to 0 and the panel is closed, so that the key alone can open it the
    // second time.
    game->input().set_touch_axis("Pause", 0);
    game->input().key_down("p");
    game->frame(0.01f);
    EXPECT_TRUE(panel->active_self());
}

// ---------------------------------------------------------------- pause menu and gold

struct PauseMenuFlow : SceneFlow {
    // The hero is in the scene before the menu's start, as the menu is not handed one: it takes
    // the gold back from an ivor it finds itself.
    PauseMenuFlow() {
        Object* hero = object("Hero", "Player");
        ivo = add<ivor>(hero);
        menu = add<Pause_Menu>(object("Pause"));
        panel = object("PausePanel");
        panel->set_active(false);
        menu->pauseMenu = panel;
        menu->levelName = "Valley";
        menu->start();
    }
    ivor* ivo;
    Pause_Menu* menu;
    Object* panel;
};

TEST_F(PauseMenuFlow, RestartTakesBackRandomGoldOnceAndSavesThePurse) {
    game->values<CoinCounter>().Amount = 130;
    ivo->takenGold = 30;
    menu->ShowPauseMenu();
    menu->NewGame();
    // The second call must not take the 30 again: 130 - 30 = 100, where a repeat would leave 70.
    // Both calls ask for Valley, and the frame loads it once.
    menu->NewGame();
    EXPECT_EQ(game->values<CoinCounter>().Amount, 100);
    EXPECT_EQ(store->get_int("PlayerGold", -1), 100);
    EXPECT_EQ(game->time_scale(), 1);
    game->frame(0);
    EXPECT_EQ(loads(), std::vector<std::string>{"Valley"});
}

TEST_F(PauseMenuFlow, LeavingForTheMenuTakesBackGoldOnlyInMemory) {
    game->values<CoinCounter>().Amount = 130;
    store->set_int("PlayerGold", 130);
    ivo->takenGold = 30;
    // Memory drops to 100 while the stored 130 stays, unlike NewGame, which writes the purse.
    menu->GoToMainMenu();
    EXPECT_EQ(game->values<CoinCounter>().Amount, 100);
    EXPECT_EQ(store->get_int("PlayerGold"), 130);
    game->frame(0);
    EXPECT_EQ(loads(), std::vector<std::string>{"MainMenu"});
}

TEST_F(PauseMenuFlow, ShowAndContinueSetTheTimeScaleAndThePanel) {
    menu->ShowPauseMenu();
    EXPECT_TRUE(menu->isShown);
    EXPECT_EQ(game->time_scale(), 0);
    EXPECT_TRUE(panel->active_self());
    menu->Continue();
    EXPECT_FALSE(menu->isShown);
    EXPECT_EQ(game->time_scale(), 1);
    EXPECT_FALSE(panel->active_self());
    menu->ShowPauseMenu();
    // Called with the panel open and time at 0, so the 1 below is its own work.
    menu->LoadSomeLevel("VolvaCave2");
    EXPECT_EQ(game->time_scale(), 1);
    menu->Message("restarting");
    EXPECT_TRUE(logged("restarting"));
    game->frame(0);
    EXPECT_EQ(loads(), std::vector<std::string>{"VolvaCave2"});
}

TEST_F(SceneFlow, ContinueBlockerCoversTheControlBelowAThousandGold) {
    // 1000 is the first amount that uncovers the control, and a negative purse counts as below it.
    for (auto [gold, covered] : {std::pair{999, true}, {1000, false}, {-5, true}, {25000, false}}) {
        SCOPED_TRACE(gold);
        game->values<CoinCounter>().Amount = gold;
        Object* blocker = object("Blocker");
        // Put in the opposite state first, so that update has to act in all four rounds.
        blocker->set_active(!covered);
        auto* logic = add<ContinueLogic>(object("Logic"));
        logic->Blocker = blocker;
        logic->update();
        EXPECT_EQ(blocker->active_self(), covered);
    }
}

TEST_F(SceneFlow, GoldLabelTakesTheSavedPurseOrKeepsTheCurrentOne) {
    struct Case {
        std::optional<int> saved;
        int before, after;
        std::string label;
    };
    // A missing key keeps the 40 in memory, a stored 7 replaces it, and a stored -3 is taken and
    // shown as it is, not raised to 0.
    for (const Case& c : {Case{std::nullopt, 40, 40, "40"}, Case{7, 40, 7, "7"}, Case{-3, 0, -3, "-3"}}) {
        SCOPED_TRACE(c.label);
        store->delete_all();
        if (c.saved) store->set_int("PlayerGold", *c.saved);
        game->values<CoinCounter>().Amount = c.before;
        Object* label = object("Gold");
        auto* text = add<Text>(label);
        auto* counter = add<CoinCounter>(label);
        counter->start();
        counter->update();
        EXPECT_EQ(game->values<CoinCounter>().Amount, c.after);
        EXPECT_EQ(text->text, c.label);
    }
}

TEST_F(SceneFlow, RandomGoldDrawsBelowItsUpperEnd) {
    std::set<int> seen;
    // Reseeding per round makes the draws repeatable. 200 seeds are enough to meet all five
    // values, and 10 is missing because the upper end is left out.
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        game->random().seed(seed);
        Object* o = object("Gold");
        add<RigidBody>(o);
        auto* gold = add<addGoldRandom>(o);
        gold->randomValue1 = 5;
        gold->randomValue2 = 10;
        gold->start();
        seen.insert(gold->CoinsQuantity);
    }
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9}));
}

TEST_F(SceneFlow, RandomGoldPickupPaysTheHeroAndSavesThePurse) {
    Object* hero = object("Hero", "Player");
    auto* ivo = add<ivor>(hero);
    Object* o = object("Gold");
    add<RigidBody>(o);
    auto* gold = add<addGoldRandom>(o);
    // With the upper end left out, equal ends would make the range empty; the result is the shared
    // value, 30.
    gold->randomValue1 = gold->randomValue2 = 30;
    gold->start();
    EXPECT_EQ(gold->CoinsQuantity, 30);
    game->values<CoinCounter>().Amount = 100;
    gold->on_trigger_enter(toucher("Enemy"));
    EXPECT_EQ(game->values<CoinCounter>().Amount, 100);
    gold->on_trigger_enter(*add<BoxCollider>(hero));
    EXPECT_EQ(game->values<CoinCounter>().Amount, 130);
    // Kept so that a restart can take it back: the pause menu subtracts takenGold from the purse.
    EXPECT_EQ(ivo->takenGold, 30);
    EXPECT_EQ(store->get_int("PlayerGold"), 130);
    // Pending, not gone: removal is left to the frame, so o can still be used here.
    EXPECT_TRUE(o->destroy_pending());
}

// ---------------------------------------------------------------- loading screen

TEST_F(SceneFlow, LoaderShowsWholePercentsUpToAFullBar) {
    // Rounded to the nearest whole number, halves upward: 45.5 gives 46% and 45.4 gives 45%.
    for (auto [percent, text] : {std::pair{0.0f, "0%"}, {45.6f, "46%"}, {45.5f, "46%"}, {45.4f, "45%"}, {100.0f, "100%"}})
        EXPECT_EQ(percent_text(percent), text) << percent;

    // Kept alive: they are read after the load they start has replaced the scene.
    Object* screen = object("Loading");
    Object* bar = object("Bar");
    Object* percent = object("Percent");
    for (Object* o : {screen, bar, percent}) game->keep_alive(o);
    auto* loader = add<Loader>(screen);
    auto* image = add<Image>(bar);
    auto* text = add<Text>(percent);
    loader->SceneID = 3;
    loader->LodingImg = image;
    loader->LoadProgress = text;
    game->awaken_new();
    game->set_time_scale(0);  // paused in the frame the hero reached the exit
    std::vector<std::string> shown;
    // Read after every frame: 0% after the first, then a quarter more each time, so five frames
    // reach 100%.
    for (int frame = 0; frame < 5; ++frame) {
        game->frame(0.01f);
        shown.push_back(text->text);
    }
    // The loader has set the time scale back to 1; otherwise the loaded scene would start paused.
    EXPECT_EQ(game->time_scale(), 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"0%", "25%", "50%", "75%", "100%"}));
    EXPECT_FLOAT_EQ(image->fill, 1);
    EXPECT_EQ(loads(), std::vector<std::string>{"VolvaCave"});
}

TEST_F(SceneFlow, LoaderWithABadSceneNumberLoadsNothing) {
    auto* loader = add<Loader>(object("Loading"));
    auto* text = add<Text>(object("Percent"));
    text->text = "...";
    // The recorder lists five scenes, so 9 has no entry; the loader logs that and leaves the label
    // as it was.
    loader->SceneID = 9;
    loader->LoadProgress = text;
    game->awaken_new();
    game->frame(0.01f);
    game->frame(0.01f);
    EXPECT_TRUE(logged("No scene number 9"));
    EXPECT_EQ(text->text, "...");
    EXPECT_TRUE(loads().empty());
}

// ---------------------------------------------------------------- small interface pieces

TEST_F(SceneFlow, HideTimerHidesItsObjectEveryPeriod) {
    Object* hint = object("Hint");
    auto* timer = add<HideTimer>(object("Timer"));
    timer->SetTimerTime = 2;
    timer->HideThis = hint;
    game->awaken_new();
    auto run = [&](int frames) {
        // 0.25 is exact in binary, so eight frames add up to exactly 2 seconds and the timer fires
        // on the eighth, not one later through rounding.
        for (int i = 0; i < frames; ++i) game->frame(0.25f);
    };
    run(7);  // 1.75 s
    EXPECT_TRUE(hint->active_self());
    run(1);
    EXPECT_FALSE(hint->active_self());
    // Shown again by hand; the next hiding comes after another full 2 seconds, so the timer has
    // started over.
    hint->set_active(true);
    run(7);
    EXPECT_TRUE(hint->active_self());
    run(1);
    EXPECT_FALSE(hint->active_self());
}

TEST_F(SceneFlow, TimeControlsCanvasToggleAndTestKey) {
    add<StopTime>(object("Panel"));
    game->awaken_new();
    // The frame lets StopTime act: its presence freezes the game without a call from the test.
    game->frame(0.01f);
    EXPECT_EQ(game->time_scale(), 0);
    auto* time = add<TimeManager>(object("Time"));
    time->SetNormalTime();
    EXPECT_EQ(game->time_scale(), 1);
    time->TimeFreeze();
    EXPECT_EQ(game->time_scale(), 0);

    auto* canvas = add<Canvas>(object("Canvas"));
    auto* toggle = add<TurnOffUI>(object("Toggle"));
    toggle->CANVAS = canvas;
    // Flips the canvas from its present state, so two calls restore it.
    toggle->SetOfUI();
    EXPECT_FALSE(canvas->enabled);
    toggle->SetOfUI();
    EXPECT_TRUE(canvas->enabled);

    Object* shown = object("Shown");
    auto* test = add<TestForPause>(object("Test"));
    test->Test = shown;
    game->awaken_new();
    game->input().key_down("o");
    // The object follows the key: shown while o is held, hidden in the frame after it is let go.
    game->frame(0.01f);
    EXPECT_TRUE(shown->active_self());
    game->input().key_up("o");
    game->frame(0.01f);
    EXPECT_FALSE(shown->active_self());
    EXPECT_TRUE(logged("Should Work!"));
}

TEST_F(SceneFlow, ExternalLinkOpensOnlyWebAddresses) {
    const std::vector<std::string>& opened = browser.opened;
    auto* link = add<Ex_link>(object("Link"));
    // All three are passed to open_link, but the one with the https scheme alone reaches the
    // browser; the file and javascript ones are dropped.
    for (const char* url : {"https://example.org/saga", "file:///etc/passwd", "javascript:alert(1)"}) {
        link->URL = url;
        link->open_link();
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/saga"});
}

}  // namespace
}  // namespace saga
