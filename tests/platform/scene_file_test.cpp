#include "platform/scene_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/register.h"
#include "platform/ui.h"

namespace saga {
namespace {

namespace fs = std::filesystem;

std::vector<std::string>* journal = nullptr;

class Walker : public Behaviour {
public:
    float speed = 1;
    int lives = 3;
    std::string label;
    ObjectRef target;
    Ref<Walker> partner;
    TemplateRef drop;
    LayerMask ground;
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void note(const std::string& what) {
        if (journal) journal->push_back(label + ":" + what);
    }
};

class Marker : public Component {
public:
    Vec3 at;
    Color color;
};

const std::string fixtures = std::string(SAGA_SOURCE_DIR) + "/tests/platform/fixtures/assets";

struct SceneFileTest : ::testing::Test {
    SceneFileTest() {
        register_platform(registry);
        registry.add<Walker>("Walker")
            .field("speed", &Walker::speed)
            .field("lives", &Walker::lives)
            .field("label", &Walker::label)
            .field("target", &Walker::target)
            .field("partner", &Walker::partner)
            .field("drop", &Walker::drop)
            .field("ground", &Walker::ground);
        registry.add<Marker>("Marker").field("at", &Marker::at).field("color", &Marker::color);
        store = open_memory_store(log);
        game = std::make_unique<Game>(registry, *store, log, adverts);
        files = std::make_unique<SceneFiles>(registry, log, fixtures);
        game->set_scene_source(files.get());
        journal = &lines;
        folder = fs::path(::testing::TempDir()) / ("scene_file_" + std::to_string(::getpid()) + "_" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~SceneFileTest() override {
        journal = nullptr;
        fs::remove_all(folder);
    }

    std::string write(const std::string& name, const std::string& text) {
        fs::path p = folder / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p.string();
    }

    Registry registry;
    Log log;
    FakeAdverts adverts;
    std::unique_ptr<SaveStore> store;
    std::unique_ptr<Game> game;
    std::unique_ptr<SceneFiles> files;
    std::vector<std::string> lines;
    fs::path folder;
};

struct BadScene {
    const char* kind;
    const char* text;  // nullptr: no file at all
    const char* where;
    const char* problem;
};

const BadScene bad_scenes[] = {
    {"unknown class", R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"class": "Flyer"}]}]})",
     "/objects/1/components/0/class", R"(no component class "Flyer")"},
    {"unknown field", R"({"objects": [{"name": "A", "components": [{"class": "Walker", "sped": 2}]}]})",
     "/objects/0/components/0/sped", R"("Walker" has no field "sped")"},
    {"wrong type", R"({"objects": [{"name": "A", "children": [{"components": [{"class": "Walker", "speed": "fast"}]}]}]})",
     "/objects/0/children/0/components/0/speed", R"(expected float, found a string "fast")"},
    {"wrong type of a built-in field", R"({"objects": [{"components": [{"class": "BoxCollider", "size": [1, 2, 3]}]}]})",
     "/objects/0/components/0/size", "expected 2D vector [x, y], found a list of 3 items"},
    {"wrong type of an object key", R"({"objects": [{"name": "A", "position": [1]}]})", "/objects/0/position",
     "expected [x, y] or [x, y, z], found a list of 1 item"},
    {"reference to nothing", R"({"objects": [{"name": "A", "components": [{"class": "Walker", "target": "@A/Nobody"}]}]})",
     "/objects/0/components/0/target", R"("@A/Nobody" names no object)"},
    {"reference to an object without the component",
     R"({"objects": [{"name": "A", "components": [{"class": "Walker", "partner": "@B"}]}, {"name": "B"}]})",
     "/objects/0/components/0/partner", "without a Walker"},
    {"unknown template instance", R"({"objects": [{"name": "A"}, {"template": "Ghost"}]})", "/objects/1/template",
     R"(no template named "Ghost")"},
    {"unknown template in a field", R"({"objects": [{"components": [{"class": "Walker", "drop": "#Ghost"}]}]})",
     "/objects/0/components/0/drop", R"(no template named "Ghost")"},
    {"fault in the file's own template",
     R"({"templates": {"T": {"components": [{"class": "Walker", "lives": 1.5}]}}, "objects": [{"name": "A"}]})",
     "/templates/T/components/0/lives", "expected int, found the number 1.5"},
    {"template that contains itself",
     R"({"templates": {"A": {"children": [{"template": "B"}]}, "B": {"children": [{"template": "A"}]}}})",
     "/templates/A/children/0/template", R"(template "A" contains itself)"},
    {"fault in the file's own animation", R"({"animations": {"Bad": {"states": []}}})", "/animations/Bad/states",
     "expected a list of at least one state"},
    {"unknown animation", R"({"objects": [{"components": [{"class": "Animator", "controller": "Nope"}]}]})",
     "/objects/0/components/0/controller", "which names no animation"},
    {"set on a plain object", R"({"objects": [{"name": "A", "set": {"B": {"active": false}}}]})", "/objects/0/set",
     R"(only a template copy takes "set")"},
    {"set path that names no child", R"({"objects": [{"template": "Crate", "set": {"Lid/Hinge": {"active": false}}}]})",
     "/objects/0/set/Lid~1Hinge", R"("Lid/Hinge" names no child of template "Crate")"},
    {"set path that leaves the copy", R"({"objects": [{"name": "A"}, {"template": "Crate", "set": {"../A": {}}}]})",
     "/objects/1/set/..~1A", "expected child names joined by"},
    {"set renames a child", R"({"objects": [{"template": "Crate", "set": {"Lid": {"name": "Top"}}}]})",
     "/objects/0/set/Lid/name", "keeps its name"},
    {"set reaches only the template's objects",
     R"({"objects": [{"template": "Crate", "set": {"Extra": {}}, "children": [{"name": "Extra"}]}]})",
     "/objects/0/set/Extra", R"("Extra" names no child of template "Crate")"},
    {"wrong type in a set field",
     R"({"objects": [{"template": "Crate", "set": {"Lid": {"components": [{"class": "Walker", "speed": "fast"}]}}}]})",
     "/objects/0/set/Lid/components/0/speed", R"(expected float, found a string "fast")"},
    {"set values start at the scene root",
     R"({"objects": [{"template": "Crate", "set": {"Lid": {"components": [{"class": "Walker", "target": "@Lid"}]}}}]})",
     "/objects/0/set/Lid/components/0/target", R"("@Lid" names no object)"},
    {"bad JSON syntax", "{\"objects\": [\n  {\"name\": \"A\",}\n]}", "", "parse error at line 2"},
    {"missing file", nullptr, "", "no such file"},
};

TEST_F(SceneFileTest, EveryFaultIsOneLineNamingFilePathAndProblemAndCreatesNothing) {
    for (const BadScene& c : bad_scenes) {
        SCOPED_TRACE(c.kind);
        std::string file = c.text ? write("bad.json", c.text) : (folder / "missing.json").string();
        game->create_object("Old");
        std::size_t objects = game->objects().size();

        EXPECT_FALSE(files->load(*game, file));

        const std::string& line = files->last_error();
        std::string head = file + ": " + (*c.where ? std::string(c.where) + ": " : "");
        EXPECT_EQ(line.substr(0, head.size()), head) << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos);
        ASSERT_FALSE(log.lines().empty());
        EXPECT_EQ(log.lines().back(), line);
        EXPECT_EQ(game->objects().size(), objects);
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(files->check_scene(file), line);  // the checker finds the same fault
    }
}

TEST_F(SceneFileTest, TinySceneLoadsWithReferencesAndATemplateInstanceWithOverrides) {
    ASSERT_EQ(files->scene_list(), std::vector<std::string>{"Tiny"});
    ASSERT_TRUE(files->load(*game, "Tiny")) << files->last_error();

    Object* hero = game->find_path("Hero");
    Object* door = game->find_path("Door");
    Object* big = game->find_path("Big");
    ASSERT_TRUE(hero && door && big);
    EXPECT_EQ(hero->tag, "Player");
    EXPECT_EQ(game->layer_name(hero->layer), "Hero");
    EXPECT_EQ(hero->local_position(), Vec3(1, 2, 0));
    EXPECT_FALSE(game->find_path("Hero/Sword")->active_self());
    EXPECT_NEAR(door->local_rotation().to_euler().z, 90, 1e-3);
    EXPECT_EQ(door->local_scale(), Vec3(2, 3, 1));

    auto* w = hero->get<Walker>();
    EXPECT_EQ(w->speed, 4.5f);
    EXPECT_EQ(w->lives, 2);
    EXPECT_EQ(w->target.get(), door);
    EXPECT_EQ(w->partner.get(), big->get<Walker>());
    EXPECT_EQ(w->drop.name, "Crate");
    EXPECT_TRUE(w->drop);
    EXPECT_TRUE(w->ground.contains(game->find_layer("Ground")));
    EXPECT_TRUE(w->ground.contains(game->find_layer("Enemies")));
    EXPECT_FALSE(w->ground.contains(game->find_layer("Hero")));
    EXPECT_EQ(door->get<Walker>()->target.get(), game->find_path("Hero/Sword"));
    EXPECT_EQ(door->get<Animator>()->controller.data, files->find_animation("Blink"));
    EXPECT_NE(door->get<Animator>()->controller.data, nullptr);
    EXPECT_EQ(hero->get<RigidBody>()->gravity_scale, 2);
    EXPECT_EQ(hero->get<Sprite>()->look.shape, "figure");
    EXPECT_EQ(hero->get<Sprite>()->look.color, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(hero->get<Sprite>()->sorting_layer, "Hero");

    // The instance: the template's tree, its root renamed and moved, one field overridden, one
    // component and one child added; paths in the template stay within the copy.
    EXPECT_EQ(big->tag, "Object");
    EXPECT_EQ(big->local_position(), Vec3(5, 0, 0));
    auto* bw = big->get<Walker>();
    EXPECT_EQ(bw->speed, 9);
    EXPECT_EQ(bw->label, "crate");
    EXPECT_EQ(bw->target.get(), game->find_path("Big/Lid"));
    EXPECT_EQ(bw->partner.get(), bw);
    EXPECT_EQ(big->get<BoxCollider>()->size, (Vec2{1, 0.5f}));
    ASSERT_NE(big->get<Marker>(), nullptr);
    EXPECT_EQ(big->get<Marker>()->at, Vec3(1, 2, 3));
    int walkers = 0;
    for (auto& c : big->components()) walkers += dynamic_cast<Walker*>(c.get()) != nullptr;
    EXPECT_EQ(walkers, 1);
    Object* extra = game->find_path("Big/Extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->get<Walker>()->target.get(), hero);  // written in the scene: from the scene root

    // The scene's own "Coin" wins over the asset folder's.
    Object* coin = game->find_with_tag("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->get<Walker>()->label, "scene coin");

    // Every created call came first; the starts follow before the first frame.
    EXPECT_EQ(lines.size(), 5u);
    for (auto& l : lines) EXPECT_TRUE(l.ends_with(":awake")) << l;
    game->frame(0.02f);
    ASSERT_EQ(lines.size(), 10u);
    for (std::size_t i = 5; i < 10; ++i) EXPECT_TRUE(lines[i].ends_with(":start")) << lines[i];
}

TEST_F(SceneFileTest, ReferencesToKeptAliveObjectsResolve) {
    std::string scene = write("Next.json", R"({"objects": [{"name": "Lamp", "components": [
        {"class": "Walker", "target": "@Hub/Heart", "partner": "@Hub"}]}]})");
    Object* hub = game->create_object("Hub");
    auto* hub_walker = static_cast<Walker*>(hub->add(std::unique_ptr<Component>(
        static_cast<Component*>(registry.find<Walker>()->make().release()))));
    Object* heart = game->create_object("Heart", hub);
    game->keep_alive(hub);

    ASSERT_TRUE(game->load_scene_now(scene)) << files->last_error();
    auto* lamp = game->find_path("Lamp")->get<Walker>();
    EXPECT_EQ(lamp->target.get(), heart);
    EXPECT_EQ(lamp->partner.get(), hub_walker);

    // The checker sees the file alone, and an object of the scene being left is not kept.
    EXPECT_NE(files->check_scene(scene).value_or("").find("names no object"), std::string::npos);
    std::string third = write("Third.json", R"({"objects": [{"name": "X", "components": [
        {"class": "Walker", "target": "@Lamp"}]}]})");
    EXPECT_FALSE(game->load_scene_now(third));
    EXPECT_NE(files->last_error().find(R"("@Lamp" names no object)"), std::string::npos);
    EXPECT_NE(game->find_path("Lamp"), nullptr);
}

TEST_F(SceneFileTest, ATemplateSpawnedTwiceMakesIndependentCopies) {
    TemplateRef crate = files->find_template("Crate");
    ASSERT_TRUE(crate);
    Object* a = game->spawn(crate, {1, 0, 0});
    Object* b = game->spawn(crate, {2, 0, 0});
    ASSERT_TRUE(a && b);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->name, "Crate");
    EXPECT_EQ(b->position(), Vec3(2, 0, 0));
    auto* wa = a->get<Walker>();
    auto* wb = b->get<Walker>();
    EXPECT_EQ(wa->target.get(), a->find_child("Lid"));
    EXPECT_EQ(wb->target.get(), b->find_child("Lid"));
    EXPECT_EQ(wa->partner.get(), wa);
    EXPECT_EQ(wb->partner.get(), wb);
    wa->speed = 7;
    wa->object().find_child("Lid")->name = "Open";
    EXPECT_EQ(wb->speed, 1);
    EXPECT_NE(b->find_child("Lid"), nullptr);

    // A template naming itself spawns copies of itself, also after its scene is gone.
    ASSERT_TRUE(files->load(*game, "Tiny"));
    TemplateRef coin = files->find_template("Coin");
    ASSERT_TRUE(game->load_scene_now(write("Empty.json", "{}")));
    Object* c = game->spawn(coin, {});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->get<Walker>()->drop.data, coin.data);
    EXPECT_NE(files->find_template("Coin").data, coin.data);  // now the asset folder's
}

TEST_F(SceneFileTest, PathsStartAtTheRootOfTheTemplateTheyAreWrittenIn) {
    // Cart holds a copy of Crate named Box and overrides Box's target with "@.": written in Cart,
    // it means Cart's root; Crate's own "@." still means Box.
    Object* cart = game->spawn(files->find_template("Cart"), {});
    ASSERT_NE(cart, nullptr);
    Object* box = cart->find_child("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(cart->get<Walker>()->target.get(), box->find_child("Lid"));
    EXPECT_EQ(box->get<Walker>()->target.get(), cart);
    EXPECT_EQ(box->get<Walker>()->partner.get(), box->get<Walker>());
    EXPECT_EQ(box->get<Walker>()->label, "crate");
    EXPECT_EQ(box->local_position(), Vec3(0, 1, 0));
}

TEST_F(SceneFileTest, SetGivesObjectsInsideACopyTheirOwnKeys) {
    // Cart holds a copy of Crate named Box, which has a child Lid. Train's copy of Cart sets Lid
    // from inside Train, so its "@." is Train's root.
    std::string scene = write("Set.json", R"({
      "templates": {"Train": {"children": [{"template": "Cart", "name": "Car",
                                            "set": {"Box/Lid": {"components": [{"class": "Walker", "target": "@."}]}}}]}},
      "objects": [
        {"name": "Hero", "components": [{"class": "Walker", "label": "hero"}]},
        {"template": "Cart", "name": "Wagon", "set": {
          "Box": {"tag": "Load", "position": [2, 0],
                  "components": [{"class": "Walker", "label": "box", "partner": "@Hero"}, {"class": "Marker", "at": [1, 2, 3]}]},
          "Box/Lid": {"active": false, "components": [{"class": "Walker", "target": "@Wagon/Box"}],
                      "children": [{"name": "Knob", "components": [{"class": "Walker", "target": "@Wagon"}]}]}}},
        {"template": "Cart", "name": "Spare"},
        {"template": "Train"}
      ]})");
    ASSERT_TRUE(files->load(*game, scene)) << files->last_error();
    Object* hero = game->find_path("Hero");
    Object* wagon = game->find_path("Wagon");
    Object* box = game->find_path("Wagon/Box");
    Object* lid = game->find_path("Wagon/Box/Lid");
    ASSERT_TRUE(hero && wagon && box && lid);

    // Named fields replace the template's, on its component; the rest keep the template's values.
    EXPECT_EQ(box->tag, "Load");
    EXPECT_EQ(box->local_position(), Vec3(2, 0, 0));
    int walkers = 0;
    for (auto& c : box->components()) walkers += dynamic_cast<Walker*>(c.get()) != nullptr;
    EXPECT_EQ(walkers, 1);
    auto* bw = box->get<Walker>();
    EXPECT_EQ(bw->label, "box");
    EXPECT_EQ(bw->partner.get(), hero->get<Walker>());
    EXPECT_EQ(bw->target.get(), wagon);  // Cart's own "@."
    EXPECT_EQ(box->get<BoxCollider>()->size, (Vec2{1, 0.5f}));
    ASSERT_NE(box->get<Marker>(), nullptr);
    EXPECT_EQ(box->get<Marker>()->at, Vec3(1, 2, 3));

    // A class the object lacks is added; children are added; values start at the scene root.
    EXPECT_FALSE(lid->active_self());
    ASSERT_NE(lid->get<Walker>(), nullptr);
    EXPECT_EQ(lid->get<Walker>()->target.get(), box);
    Object* knob = game->find_path("Wagon/Box/Lid/Knob");
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->get<Walker>()->target.get(), wagon);

    // Another copy of the same template is untouched.
    Object* spare_box = game->find_path("Spare/Box");
    ASSERT_NE(spare_box, nullptr);
    EXPECT_EQ(spare_box->tag, "Object");
    EXPECT_EQ(spare_box->local_position(), Vec3(0, 1, 0));
    EXPECT_EQ(spare_box->get<Walker>()->label, "crate");
    EXPECT_EQ(spare_box->get<Walker>()->partner.get(), spare_box->get<Walker>());
    EXPECT_EQ(spare_box->get<Marker>(), nullptr);
    EXPECT_TRUE(game->find_path("Spare/Box/Lid")->active_self());
    EXPECT_EQ(game->find_path("Spare/Box/Lid")->get<Walker>(), nullptr);

    // Written in a template, set values start at that template's root, in every copy.
    Object* train = game->find_path("Train");
    ASSERT_NE(train, nullptr);
    EXPECT_EQ(game->find_path("Train/Car/Box/Lid")->get<Walker>()->target.get(), train);
    Object* spawned = game->spawn(files->find_template("Train"), {});
    ASSERT_NE(spawned, nullptr);
    ASSERT_NE(spawned->find_child("Car/Box/Lid")->get<Walker>(), nullptr);
    EXPECT_EQ(spawned->find_child("Car/Box/Lid")->get<Walker>()->target.get(), spawned);
}

TEST_F(SceneFileTest, CodecsReadScenesValuesAndNameWhatTheyFound) {
    Resolver& res = *game;
    int i = 0;
    EXPECT_EQ(Codec<int>::decode(json(3.0), i, res), std::nullopt);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(Codec<int>::decode(json("3"), i, res), R"(expected int, found a string "3")");
    float f = 0;
    EXPECT_EQ(Codec<float>::decode(json(true), f, res), "expected float, found true");
    Vec3 v;
    EXPECT_EQ(Codec<Vec3>::decode(json::array({1, 2}), v, res), std::nullopt);
    EXPECT_EQ(v, Vec3(1, 2, 0));
    Color c;
    EXPECT_EQ(Codec<Color>::decode(json::array({1, 0, 0}), c, res), std::nullopt);
    EXPECT_EQ(c, (Color{1, 0, 0, 1}));
    EXPECT_NE(Codec<Color>::decode(json::array({2, 0, 0}), c, res).value_or("").find("outside 0..1"), std::string::npos);
    SpriteLook look;
    look.label = "kept";
    EXPECT_EQ(Codec<SpriteLook>::decode(json{{"color", {0, 1, 0}}}, look, res), std::nullopt);
    EXPECT_EQ(look.label, "kept");
    EXPECT_EQ(look.color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(Codec<SpriteLook>::decode(json{{"shape", "blob"}}, look, res).value_or("").substr(0, 7), "shape: ");
    LayerMask mask;
    EXPECT_EQ(Codec<LayerMask>::decode(json::array({"Ground"}), mask, res), std::nullopt);
    EXPECT_EQ(Codec<LayerMask>::encode(mask, res), json::array({"Ground"}));
    EXPECT_EQ(Codec<LayerMask>::decode(json::array({3}), mask, res), "item 0: expected a layer name, found the number 3");
    ObjectRef o;
    EXPECT_EQ(Codec<ObjectRef>::decode(json("Hero"), o, res), R"(expected a reference "@path" or null, found a string "Hero")");
    Object* hero = game->create_object("Hero");
    EXPECT_EQ(Codec<ObjectRef>::decode(json("@Hero"), o, res), std::nullopt);
    EXPECT_EQ(o.get(), hero);
    EXPECT_EQ(Codec<ObjectRef>::encode(o, res), json("@Hero"));
}

TEST_F(SceneFileTest, CheckAssetsReportsEachFaultyFileAndPassesCleanOnes) {
    EXPECT_EQ(check_assets(fixtures, registry), std::vector<std::string>{});
    std::ostringstream clean;
    EXPECT_EQ(run_check(fixtures, registry, clean), 0);

    std::string dir = (folder / "assets").string();
    write("assets/scenes/index.json", R"(["One", "Two"])");
    write("assets/scenes/One.json", R"({"objects": [{"template": "Box"}]})");
    write("assets/templates/Box.json", R"({"components": [{"class": "Walker", "target": "@Nothing"}]})");
    write("assets/templates/Fine.json", R"({"components": [{"class": "Walker", "partner": "@."}]})");
    std::ostringstream out;
    EXPECT_EQ(run_check(dir, registry, out), 1);
    std::vector<std::string> got;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) got.push_back(line);
    ASSERT_EQ(got.size(), 3u) << out.str();
    EXPECT_EQ(got[0], dir + R"(/scenes/index.json: /1: no scene file "Two.json")");
    EXPECT_EQ(got[1].substr(0, (dir + "/scenes/One.json: /objects/0/template: ").size()),
              dir + "/scenes/One.json: /objects/0/template: ");
    EXPECT_EQ(got[2], dir + R"(/templates/Box.json: /components/0/target: "@Nothing" names no object)");
}

}  // namespace
}  // namespace saga
