/*
 * Checks how the arrow keys, Enter and Escape work the menus. menu_choices lists the buttons that
 * can be picked at the moment, next_choice turns an index in that list and a direction into
 * another index, back_choice picks the button for Escape, and MenuFocus keeps the highlight
 * between calls. The MenuKeys tests build small canvases with known coordinates; later ones load
 * the shipped scenes and click what is highlighted. Lists are taken again after a change, and a
 * click is followed by a frame before its effect is checked.
 */
#include "app/desktop/controls_menu.h"

#include <gtest/gtest.h>

#include "app/desktop/scene_query.h"
#include "app/game_setup.h"
#include "app/new_game.h"
#include "app/register_all.h"
#include "common/keys.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/collider.h"
#include "platform/game.h"
#include "platform/image.h"
#include "platform/register.h"
#include "platform/registry.h"
#include "progress/loader.h"
#include "progress/player_settings.h"
#include "support/game_fixture.h"

namespace saga::desktop {
namespace {

// GameFixture is a base, so game exists before the initialiser of menu uses it, and menu exists by
// the time the constructor body puts a canvas on it.
struct MenuKeys : ::testing::Test, GameFixture {
    MenuKeys() : GameFixture(register_platform) { add<Canvas>(menu); }
    Object* menu = game->create_object("Menu");
    // Without a parent the button lands on the Menu canvas. The position is its centre, in pixels
    // with y up: at {640, 500} the default size spans x 540 to 740 and y 475 to 525.
    Object* button(const std::string& name, Vec2 at, Object* parent = nullptr) {
        Object* o = game->create_object(name, parent ? parent : menu);
        o->set_local_position(at);
        add<Button>(o)->size = {200, 50};
        return o;
    }
    // Builds the list anew on each call, so a button switched off or covered since the last call
    // is already gone, with no frame in between.
    std::vector<Object*> chosen() {
        std::vector<Object*> out;
        for (const MenuChoice& c : menu_choices(*game, View{})) out.push_back(c.object);
        return out;
    }
};

// A column and a row of buttons: the arrows step to the neighbour on that side and stop at the
// edges; a button off the line is further away than one on it.
TEST_F(MenuKeys, ArrowsStepToTheNearestButtonOnThatSide) {
    Object* top = button("Top", {640, 500});
    Object* middle = button("Middle", {640, 400});
    Object* bottom = button("Bottom", {640, 300});
    // Ten pixels above Middle, which puts it before Middle in the list but still counts as beside
    // it for the arrows.
    Object* right = button("Right", {900, 410});
    Object* far_right = button("FarRight", {1000, 300});
    auto choices = menu_choices(*game, View{});
    ASSERT_EQ(chosen(), (std::vector<Object*>{top, right, middle, bottom, far_right})) << "top to bottom, then left to right";
    // Tests name objects while next_choice works on indices. An object that is no choice gives
    // choices.size(), one past the last index.
    auto index = [&](Object* o) {
        for (std::size_t i = 0; i < choices.size(); ++i)
            if (choices[i].object == o) return i;
        return choices.size();
    };
    struct Case {
        Object* from;
        // Steps, not distances: dy 1 is up and dy -1 is down, matching the canvas's upward y.
        int dx, dy;
        Object* to;
    };
    // An arrow with no button on its side returns the index it was given, as for Bottom going
    // down. Right from Bottom shows the line rule: Right is about 282 pixels away but 110 higher,
    // FarRight is 360 away at the same height, and FarRight wins.
    for (const Case& c : std::vector<Case>{{top, 0, -1, middle},
                                           {middle, 0, -1, bottom},
                                           {bottom, 0, -1, bottom},
                                           {bottom, 0, 1, middle},
                                           {top, 0, 1, top},
                                           {middle, 1, 0, right},
                                           {right, 1, 0, far_right},
                                           {right, -1, 0, middle},
                                           {bottom, 1, 0, far_right}})
        EXPECT_EQ(choices[next_choice(choices, index(c.from), c.dx, c.dy)].object, c.to)
            << c.from->name << " by (" << c.dx << ", " << c.dy << ")";
}

// A question drawn over the menu takes the keys: no button beside or behind its panel is a
// choice, and Escape finds its No.
TEST_F(MenuKeys, ButtonsBehindAPanelAreNoChoiceAndEscapeFindsTheWayBack) {
    Object* play = button("Play", {640, 400});
    Object* quit = button("Quit", {640, 100});
    button("Hidden", {640, 600})->set_active(false);
    EXPECT_EQ(chosen(), (std::vector<Object*>{play, quit}));
    EXPECT_EQ(back_choice(menu_choices(*game, View{})), nullptr);
    Object* named_back = button("Back", {640, 250});
    EXPECT_EQ(back_choice(menu_choices(*game, View{})), nullptr) << "its name makes no button the way out";
    // Switched off so that the lists expected below hold only Play and Quit from this canvas.
    named_back->set_active(false);

    Object* question = game->create_object("Question");
    add<Canvas>(question)->order = 5;
    Object* panel = game->create_object("Panel", question);
    panel->set_local_position({640, 400});
    auto* img = add<Image>(panel);
    // Centred at {640, 400}, the panel spans x 340 to 940 and y 250 to 550. Play lies inside that
    // area; Quit, at y 75 to 125, lies wholly outside and must drop out all the same.
    img->size = {600, 300};
    Object* yes = button("Yes", {540, 400}, question);
    Object* no = button("No", {760, 400}, question);
    // This flag is what back_choice goes by, whatever the button is called.
    no->get<Button>()->back = true;
    // At this width the two span x 465 to 615 and 685 to 835, which leaves Play's centre at 640
    // uncovered once the panel is gone.
    yes->get<Button>()->size = no->get<Button>()->size = {150, 50};
    EXPECT_EQ(chosen(), (std::vector<Object*>{yes, no})) << "Play is behind the panel, Quit beside it";
    EXPECT_EQ(back_choice(menu_choices(*game, View{})), no);
    no->get<Button>()->interactable = false;
    EXPECT_EQ(chosen(), (std::vector<Object*>{yes}));
    panel->set_active(false);
    // Both canvases now share one list. Yes and Play are at the same height, so the smaller x, 540
    // against 640, comes first; No is still not interactable.
    EXPECT_EQ(chosen(), (std::vector<Object*>{yes, play, quit})) << "without its panel a canvas holds no keys";
}

// World buttons (a sprite with a collider answering the pointer) are choices where the camera
// shows them.
TEST_F(MenuKeys, WorldButtonsAreChosenWhereTheCameraShowsThem) {
    Object* sign = game->create_object("Sign");
    sign->set_position({0, 2});
    add<BoxCollider>(sign)->set_trigger(false);
    add<Button>(sign);
    Object* away = game->create_object("Away");
    away->set_position({100, 0});
    add<BoxCollider>(away);
    add<Button>(away);
    auto choices = menu_choices(*game, View{});
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].object, sign);
    // The default view puts the world's origin at the screen's middle, (640, 360). The sign is two
    // units above it, so only its y moves, by two units' worth of pixels.
    EXPECT_NEAR(choices[0].centre.x, 640, 0.5f);
    EXPECT_NEAR(choices[0].centre.y, 360 + 2 * View{}.pixels_per_unit(), 0.5f);
}

// Paused in a level, the keys stay in the pause menu: the action buttons and the HUD below it
// are no choice.
TEST_F(MenuKeys, InALevelOnlyTheTopmostCanvasIsChosenFrom) {
    // The tagged hero is what makes this a level. Without one, as in the question test above, a
    // higher canvas that has no panel leaves the buttons below it in the list.
    game->create_object("Hero")->tag = "Player";
    Object* jump = button("Jump", {1100, 60});
    Object* pause = game->create_object("Pause");
    add<Canvas>(pause)->order = 9;
    Object* resume = button("Resume", {640, 400}, pause);
    EXPECT_EQ(chosen(), (std::vector<Object*>{resume}));
    pause->set_active(false);
    EXPECT_EQ(chosen(), (std::vector<Object*>{jump}));
}

// No frame runs between the checks: in_menu reads the scene and the time scale as they stand, so a
// hero tagged Player ends the menu and a time scale of 0 brings it back.
TEST_F(MenuKeys, TheMenuIsUpWithoutAHeroOrWhilePaused) {
    EXPECT_TRUE(in_menu(*game));
    game->create_object("Hero")->tag = "Player";
    EXPECT_FALSE(in_menu(*game));
    game->set_time_scale(0);
    EXPECT_TRUE(in_menu(*game));
}

// A row's "-" and "+" beside a wide button below: Right goes along the row, not down to it.
TEST_F(MenuKeys, AButtonInLineGoesBeforeANearerOneOffIt) {
    // Wide is the nearer one to Minus, about 106 pixels away (90 across, 56 down) against 180 for
    // Plus, so choosing by distance alone would go down instead of along the row.
    Object* minus = button("Minus", {700, 505});
    Object* plus = button("Plus", {880, 505});
    Object* wide = button("Wide", {790, 449});
    minus->get<Button>()->size = plus->get<Button>()->size = {56, 40};
    wide->get<Button>()->size = {236, 40};
    auto choices = menu_choices(*game, View{});
    ASSERT_EQ(chosen(), (std::vector<Object*>{minus, plus, wide}));
    // Indices 0 and 1 are Minus and Plus, as the assertion on the order has just established.
    EXPECT_EQ(choices[next_choice(choices, 0, 1, 0)].object, plus);
    EXPECT_EQ(choices[next_choice(choices, 1, -1, 0)].object, minus);
    EXPECT_EQ(choices[next_choice(choices, 0, 0, -1)].object, wide);
}

// Members are built in the order declared: setup needs the five before it, and game refers into
// setup. The registry is filled only in the constructor body, after setup is built, so scenes are
// loaded from the test bodies.
struct ShippedMenus : ::testing::Test {
    ShippedMenus() { register_all(registry); }
    View view() { return camera_view(game).view; }
    // Gives an empty name when nothing is highlighted, so a comparison fails with a readable
    // message instead of following a null pointer.
    std::string shown() {
        const MenuChoice* c = focus.shown(game, view());
        return c ? c->object->name : "";
    }
    Registry registry;
    Log log;
    FakeAdverts adverts;
    FakeBrowser browser;
    GameSetup setup{registry, open_memory_store(log), log, adverts, browser, SAGA_SOURCE_DIR "/assets"};
    Game& game = setup.game;
    MenuFocus focus;
};

// Escape in the main menu asks "Leave the game?": the arrows stay on its Yes and No, so Enter can
// never reach the menu's buttons beside the question.
TEST_F(ShippedMenus, TheQuitQuestionHoldsTheFocus) {
    ASSERT_TRUE(game.load_scene_now("MainMenu"));
    game.frame(1 / 60.f);
    EXPECT_EQ(shown(), "NewGame") << "the menu opens with its first button highlighted";
    // The key stays down for one whole frame so that the game sees the press, and is let go before
    // the next.
    game.input().key_down(keys::Pause);
    game.frame(1 / 60.f);
    game.input().key_up(keys::Pause);
    game.frame(1 / 60.f);
    ASSERT_TRUE(game.find_path("QuitConfirm")->active());
    EXPECT_EQ(shown(), "Yes") << "the question's first button";
    // Begins on Yes and pushes against the edges too: the second step right has nothing beyond No,
    // and up and down must not slip to the menu behind.
    for (auto [dx, dy] : {std::pair{-1, 0}, {0, 1}, {0, -1}, {1, 0}, {1, 0}, {0, 1}}) {
        focus.move(game, view(), dx, dy);
        EXPECT_TRUE(shown() == "Yes" || shown() == "No") << shown() << " after (" << dx << ", " << dy << ")";
    }
    std::vector<std::string> names;
    for (const MenuChoice& c : menu_choices(game, view())) names.push_back(c.object->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Yes", "No"}));
}

// The shipped menus by keys alone: down the main menu to Settings, change a setting and go back
// with Escape's button; down to Levels and into the level menu.
TEST(MenuFocusOnTheMenus, TheArrowsAndEnterReachEveryMenu) {
    Registry registry;
    register_all(registry);
    Log log;
    FakeAdverts adverts;
    FakeBrowser browser;
    GameSetup setup(registry, open_memory_store(log), log, adverts, browser, SAGA_SOURCE_DIR "/assets");
    Game& game = setup.game;
    ASSERT_TRUE(game.load_scene_now("MainMenu"));
    game.frame(1 / 60.f);
    MenuFocus focus;
    // Does what Enter does: takes the highlighted button, clicks it and runs a frame so the click
    // takes effect. With nothing chosen it returns an empty name, which fails the caller's
    // comparison.
    auto enter = [&] {
        Object* chosen = nullptr;
        EXPECT_TRUE(focus.choose(game, camera_view(game).view, chosen));
        if (!chosen) return std::string();
        game.pointer_down(chosen, 1);
        game.pointer_up(chosen, 1);
        game.frame(1 / 60.f);
        return chosen->name;
    };
    auto down = [&](int n) {
        for (int i = 0; i < n; ++i) EXPECT_TRUE(focus.move(game, camera_view(game).view, 0, -1));
    };
    ASSERT_NE(focus.shown(game, camera_view(game).view), nullptr) << "the first button is highlighted at once";
    EXPECT_EQ(focus.shown(game, camera_view(game).view)->object->name, "NewGame");
    // From NewGame past Levels to Settings.
    down(2);
    EXPECT_EQ(enter(), "Settings");
    ASSERT_TRUE(game.find_path("SettingsScreen/Panel")->active());
    EXPECT_EQ(enter(), "VolumeDown") << "the screen's first button, top left, highlighted in place of the menu's";
    EXPECT_NEAR(player_settings(game).volume, 0.7f, 0.001f);
    EXPECT_TRUE(focus.move(game, camera_view(game).view, 1, 0));
    EXPECT_EQ(enter(), "VolumeUp") << "Right on the volume's \"-\" goes to its \"+\"";
    // One step of 0.1 up from the 0.7 that VolumeDown left.
    EXPECT_NEAR(player_settings(game).volume, 0.8f, 0.001f);
    down(1);
    EXPECT_EQ(enter(), "Sound") << "the wide button under the narrow one is straight below it";
    EXPECT_TRUE(player_settings(game).mute);
    Object* back = back_choice(menu_choices(game, camera_view(game).view));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name, "Back");
    // Clicked directly rather than through focus, so the highlight has to find its own way back to
    // the main menu's buttons.
    game.pointer_down(back, 2);
    game.pointer_up(back, 2);
    game.frame(1 / 60.f);
    EXPECT_FALSE(game.find_path("SettingsScreen/Panel")->active());

    // The result is not checked, since there may be nothing above the highlight; what counts is
    // that it ends on the top button.
    focus.move(game, camera_view(game).view, 0, 1);
    EXPECT_EQ(focus.shown(game, camera_view(game).view)->object->name, "NewGame");
    down(1);
    EXPECT_EQ(enter(), "Levels");
    // The new scene must be active within two frames of the click: the one inside enter and this
    // one.
    game.frame(1 / 60.f);
    EXPECT_EQ(game.active_scene(), "LevelScena");
}

// Escape on a panel of the Valley (the smith's forge, the satchel) closes that panel, as its Close
// button does, and the game plays on: the pause menu does not open over it.
TEST(MenuFocusOnTheMenus, EscapeClosesTheValleysPanelsRatherThanPausing) {
    Registry registry;
    register_all(registry);
    Log log;
    for (const char* panel : {"Forge/UI", "Satchel"}) {
        SCOPED_TRACE(panel);
        // Each panel gets a game and a store of its own, so nothing done with the first carries
        // over to the second.
        FakeAdverts adverts;
        FakeBrowser browser;
        GameSetup setup(registry, open_memory_store(log), log, adverts, browser, SAGA_SOURCE_DIR "/assets");
        Game& game = setup.game;
        // A false result means the level started.
        ASSERT_FALSE(start_game(game, false, "Valley", setup.scenes, Vec2{-1706, -185.485f}));
        for (int i = 0; i < 3; ++i) game.frame(1 / 60.f);
        Object* open = game.find_path(std::string(panel) + "/Open");
        ASSERT_NE(open, nullptr);
        game.pointer_down(open, 1);
        game.pointer_up(open, 1);
        game.frame(1 / 60.f);
        Object* shown = game.find_path(std::string(panel) + "/Panel");
        // The null test comes first, so a missing panel fails the assertion instead of being
        // dereferenced.
        ASSERT_TRUE(shown && shown->active());
        // A hero is present and the game is not paused, so it is the open panel that counts as a
        // menu here.
        ASSERT_TRUE(in_menu(game));

        Object* back = back_choice(menu_choices(game, camera_view(game).view));
        ASSERT_NE(back, nullptr) << "Escape would open the pause menu over the panel";
        // Being a child of this very panel shows that the button found is its own and not one from
        // another canvas.
        EXPECT_EQ(back->parent(), shown) << back->name;
        game.pointer_down(back, 2);
        game.pointer_up(back, 2);
        game.frame(1 / 60.f);
        EXPECT_FALSE(shown->active());
        EXPECT_FALSE(in_menu(game)) << "the hero plays on";
    }
}

// Having a Loader in the scene is not enough: its object must be active. The answer follows at
// once, without a frame, when the object is switched off.
TEST(LoadingScreen, IsUpWhileALoaderIsActive) {
    GameFixture run(register_all);
    EXPECT_FALSE(loading(*run.game));
    Object* screen = run.game->create_object("LoadingScreen");
    run.add<Loader>(screen);
    EXPECT_TRUE(loading(*run.game));
    screen->set_active(false);
    EXPECT_FALSE(loading(*run.game));
}

}  // namespace
}  // namespace saga::desktop
