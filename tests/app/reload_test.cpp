/*
 * Runs a real game on a small asset folder, edits the scene file underneath it and calls
 * reload_scene. The fixture writes the files and then builds the GameSetup on that folder; each
 * test loads Yard and runs one frame before it changes the file. A good file replaces the scene's
 * objects, while the hub, the hero's place and the class values carry over. A bad file gives an
 * error of one line and leaves the running scene in place.
 */
#include "app/reload.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/game_setup.h"
#include "app/register_all.h"
#include "common/tags.h"
#include "platform/adverts.h"
#include "platform/codec.h"
#include "platform/registry.h"

namespace saga {
namespace {

namespace fs = std::filesystem;

// A scene with the hub and a hero, in an asset folder of its own that the test edits.
constexpr const char* yard = R"({"objects": [
  {"name": "GM", "tag": "GM", "components": [{"class": "GameMaster"}]},
  {"name": "Hero", "tag": "Player", "position": [1, 2]},
  {"name": "Post", "position": [4, 0]}
]})";

struct ReloadTest : ::testing::Test {
    ReloadTest() {
        register_all(registry);
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = fs::path(::testing::TempDir()) / ("reload_" + std::to_string(::getpid()));
        fs::create_directories(folder / "scenes");
        std::ofstream(folder / "scenes/index.json") << R"(["Yard"])";
        write(yard);
        setup = std::make_unique<GameSetup>(registry, open_memory_store(log), log, adverts, browser, folder.string());
    }
    ~ReloadTest() override {
        // The game has to go before its folder does. Left to the members, it would be destroyed
        // only after this body, with the files already deleted.
        setup.reset();
        fs::remove_all(folder);
    }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // the next reload reads the whole text.
    void write(const std::string& text) { std::ofstream(folder / "scenes/Yard.json") << text; }
    Game& game() { return setup->game; }

    Registry registry;
    Log log;
    FakeAdverts adverts;
    FakeBrowser browser;
    fs::path folder;
    std::unique_ptr<GameSetup> setup;
};

TEST_F(ReloadTest, TheEditedSceneComesBackAroundTheSameHubHeroPlaceAndClassValues) {
    ASSERT_TRUE(game().load_scene_now("Yard"));
    game().frame(1 / 60.f);
    ObjectRef hub(game().find_with_tag(tags::GM));
    ASSERT_TRUE(hub);
    const ClassInfo* master = registry.find("GameMaster");
    // A plain pointer into the hub, used again after the reload. It stays valid only because the
    // hub object itself survives, which is checked before the pointer is read.
    Component* hub_state = hub->get_by_class(*master);
    ASSERT_FALSE(write_field(*master->field("KeyCave"), *hub_state, true, game()));
    const ClassValueInfo* amount = registry.find("CoinCounter")->value("Amount");
    ASSERT_FALSE(write_value(*amount, game().class_values(), 37, game()));
    // Differs from the [1, 2] in the file, so the checks at the end can tell a kept place from one
    // loaded again.
    game().find_with_tag(tags::Player)->set_position({7, 3, 0});

    write(R"({"objects": [
      {"name": "GM", "tag": "GM", "components": [{"class": "GameMaster"}]},
      {"name": "Hero", "tag": "Player", "position": [1, 2]},
      {"name": "NewPost", "position": [6, 0]}
    ]})");
    EXPECT_EQ(reload_scene(game(), setup->scenes), std::nullopt);
    EXPECT_TRUE(game().find_path("NewPost")) << "read from disk again";
    EXPECT_FALSE(game().find_path("Post"));
    EXPECT_EQ(game().find_with_tag(tags::GM), hub.get()) << "the same hub, and the scene's copy gone";
    // Runs a frame before counting. Objects still on their way out are passed over in the count,
    // so only live hubs are added up.
    game().frame(1 / 60.f);
    int hubs = 0;
    for (auto& o : game().objects()) hubs += !o->dying() && o->tag == tags::GM;
    EXPECT_EQ(hubs, 1);
    EXPECT_EQ(read_field(*master->field("KeyCave"), *hub_state, game()), true);
    EXPECT_EQ(read_value(*amount, game().class_values(), game()), 37);
    Vec3 at = game().find_with_tag(tags::Player)->position();
    EXPECT_FLOAT_EQ(at.x, 7);
    EXPECT_FLOAT_EQ(at.y, 3);
}

TEST_F(ReloadTest, ABrokenFileIsRefusedWithItsLineAndTheSceneStays) {
    ASSERT_TRUE(game().load_scene_now("Yard"));
    game().frame(1 / 60.f);
    // The first text is valid JSON that names an unknown class, the second is cut off in the
    // middle. Both go to the same running game, so the first refusal must also leave it fit for
    // the second.
    for (const char* broken : {R"({"objects": [{"components": [{"class": "NoSuchClass"}]}]})", "{\"objects\": ["}) {
        write(broken);
        auto error = reload_scene(game(), setup->scenes);
        // Ends the test here if there is no error, because the next lines read its text.
        ASSERT_TRUE(error) << broken;
        EXPECT_NE(error->find("Yard.json"), std::string::npos) << *error;
        EXPECT_EQ(error->find('\n'), std::string::npos) << "one line";
        EXPECT_EQ(game().active_scene(), "Yard");
        EXPECT_TRUE(game().find_path("Post")) << "the scene it had";
        EXPECT_TRUE(game().find_with_tag(tags::Player));
    }
}

}  // namespace
}  // namespace saga
