/*
 * Checks how scene files written in JSON become live objects in a Game, and how a faulty file is
 * refused. The fixture builds a registry, a Game and a SceneFiles loader that reads from the
 * fixture asset folder, then gives the loader to the game as its scene source. Tests write JSON
 * into a temporary folder or name a fixture scene, load it through the loader or the game, and
 * inspect the resulting tree, references and templates. Small component classes supply fields of
 * different types, and Walker reports its lifecycle calls through a shared journal pointer that is
 * valid while a fixture lives. The last test calls the value codecs directly, with the game as
 * resolver.
 */
#include "platform/collider.h"
#include "platform/rigid_body.h"
#include "platform/scene_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/animator.h"
#include "platform/codec.h"
#include "platform/image.h"
#include "platform/physics.h"
#include "platform/register.h"
#include "platform/registry.h"
#include "platform/sprite.h"
#include "platform/text.h"

namespace saga {
namespace {

namespace fs = std::filesystem;

// Does not own the vector: it points at the running fixture's lines and is null otherwise. It is a
// global because components are built by the registry, which has no way to hand them the fixture.
std::vector<std::string>* journal = nullptr;

// The main probe of these tests. Its fields span a number, a whole number, text, and references to
// an object, a component, a template and a set of layers, so one class reaches many of the codecs.
class Walker : public Behaviour {
    SAGA_CLASS(Walker, Behaviour)
public:
    // The strings here are the keys a scene file may use. A key that is not bound is a fault,
    // which is why "sped" in the table below is refused; renaming one breaks the JSON in the tests
    // and in the fixture assets.
    static void bind(ClassBuilder<Walker>& c) { c.field("speed", &Walker::speed).field("lives", &Walker::lives).field("label", &Walker::label).field("target", &Walker::target).field("partner", &Walker::partner).field("drop", &Walker::drop).field("ground", &Walker::ground); }
    // Copies that do not set speed are expected to read 1, so changing this default affects the
    // test of independent copies.
    float speed = 1;
    int lives = 3;
    // Also the prefix of each journal line. Fields must be filled before awake() runs, or a
    // spawned bullet would be noted as ":awake" instead of "bullet:awake".
    std::string label;
    ObjectRef target;
    // Written in JSON as the path of an object, but it resolves to the Walker on that object. A
    // path to an object without one is a fault, not a null reference.
    Ref<Walker> partner;
    // Takes two spellings: "#Name" for a template from a file, and "@path" for a scene object that
    // is to be copied when spawned.
    TemplateRef drop;
    // Written as a list of layer names; the resolver turns the names into layers.
    LayerMask ground;
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void note(const std::string& what) {
        // The null check lets a Walker run when no fixture is listening.
        if (journal) journal->push_back(label + ":" + what);
    }
};

// Has no lifecycle calls. The tests add it to copies of templates that lack it, to show that
// naming a new class adds a component rather than changing an existing one.
class Marker : public Component {
    SAGA_CLASS(Marker, Component)
public:
    static void bind(ClassBuilder<Marker>& c) { c.field("at", &Marker::at).field("color", &Marker::color); }
    Vec3 at;
    Color color;
};

// Exists for std::vector<bool>, whose elements are packed bits reached through proxy objects. A
// list codec that takes a bool& to each element cannot handle it.
class Switches : public Component {
    SAGA_CLASS(Switches, Component)
public:
    static void bind(ClassBuilder<Switches>& c) { c.field("lit", &Switches::lit); }
    std::vector<bool> lit;
};

// Root of the fixture assets, from which come the scene "Tiny" and the templates "Crate" and
// "Cart". It is built from the source directory macro, so the tests do not depend on the working
// directory.
const std::string fixtures = std::string(SAGA_SOURCE_DIR) + "/tests/platform/fixtures/assets";

// Members are destroyed in reverse order of declaration, so the game goes before the store,
// browser, adverts, log and registry it was built with. Keep that order when adding members.
struct SceneFileTest : ::testing::Test {
    SceneFileTest() {
        // The built-in classes and the three test classes are registered before the game and the
        // loader are created from the registry.
        register_platform(registry);
        registry.add<Walker>();
        registry.add<Marker>();
        registry.add<Switches>();
        store = open_memory_store(log);
        game = std::make_unique<Game>(registry, *store, log, adverts, browser);
        files = std::make_unique<SceneFiles>(registry, log, fixtures);
        // Without this, load_scene_now() on the game would have no loader to turn a scene name
        // into objects.
        game->set_scene_source(files.get());
        journal = &lines;
        // The process id and the test name together keep tests that run at the same time in
        // separate folders.
        folder = fs::path(::testing::TempDir()) / ("scene_file_" + std::to_string(::getpid()) + "_" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so an interrupted earlier run may have left a folder of this
        // name. Clearing it also guarantees that "missing.json" is really missing.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~SceneFileTest() override {
        // The destructor body runs before the members are destroyed, so the pointer is cleared
        // while lines still exists and the next test starts without a stale one.
        journal = nullptr;
        fs::remove_all(folder);
    }

    // Returns the full path, which the tests pass to the loader and also expect at the start of a
    // fault line. Writing the same name again replaces the old text.
    std::string write(const std::string& name, const std::string& text) {
        fs::path p = folder / name;
        // Lets the name contain subfolders.
        fs::create_directories(p.parent_path());
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the caller loads it.
        std::ofstream(p) << text;
        return p.string();
    }

    Registry registry;
    Log log;
    FakeAdverts adverts;
    FakeBrowser browser;
    std::unique_ptr<SaveStore> store;
    std::unique_ptr<Game> game;
    std::unique_ptr<SceneFiles> files;
    std::vector<std::string> lines;
    fs::path folder;
};

// One faulty scene and the line it must produce. The struct holds bare pointers, so the text it
// refers to must live as long as the table, hence the generated texts at namespace scope.
struct BadScene {
    // Shown by SCOPED_TRACE, so a failure tells which row caused it.
    const char* kind;
    const char* text;  // nullptr: no file at all
    // A JSON Pointer to the faulty value, or an empty string when the fault line carries no
    // location. A slash inside a key is written "~1", so the key "Lid/Hinge" appears as
    // "Lid~1Hinge".
    const char* where;
    // Searched for as a part of the line, so a row may give just the telling words of the message.
    const char* problem;
};

// Names longer than a file name may be, objects nested past any sane depth, a byte that is not UTF-8.
const std::string long_name(300, 'N');
// 300 characters exceed the 255 bytes that common file systems allow for one name, so looking the
// template up as a file fails with an error other than plain absence. The answer must still be
// that no such template exists.
const std::string long_template = R"({"objects": [{"template": ")" + long_name + R"("}]})";
// The same long name in a field instead of an instance, so the fault must be located at the field
// "drop".
const std::string long_drop = R"({"objects": [{"components": [{"class": "Walker", "drop": "#)" + long_name + R"("}]}]})";
// The same again for an animation, which has a lookup and a message of its own.
const std::string long_controller =
    R"({"objects": [{"components": [{"class": "Animator", "controller": ")" + long_name + R"("}]}]})";
// Wraps one empty object in the given number of parents. A depth of 1 gives {"objects":
// [{"children": [{}]}]}. The text is built by loops, so even a huge depth costs no stack here.
std::string nested_children(int depth) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"children": [)";
    text += "{}";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}
// Deep enough that a reader recursing once per level without a limit could exhaust the stack. The
// expected line has no location.
const std::string deep_objects = nested_children(100000);
// Templates each a copy of the next: each file is shallow, the whole copy is not.
std::string template_chain(int length) {
    // A length of 2 gives T0 with one child copied from T1, and T1 with an empty list of children.
    // The last template names no other, so the chain ends cleanly and depth is the one thing that
    // can be wrong.
    std::string text = R"({"templates": {)";
    for (int i = 0; i < length; ++i)
        text += (i ? ", " : "") + std::string("\"T") + std::to_string(i) + R"(": {"children": [)" +
                (i + 1 < length ? R"({"template": "T)" + std::to_string(i + 1) + "\"}" : "") + "]}";
    return text + R"(}, "objects": [{"template": "T0"}]})";
}
// 300 links against a limit of 200 levels. A check on the nesting of the JSON text alone would let
// this through, because the depth appears when the copies are expanded.
const std::string deep_copies = template_chain(300);
// 3,000 copies of a template of 1,001 objects: cheap to write, three million objects to make.
std::string template_fan(int copies, int objects) {
    // With 2 copies and 3 objects, T0 has two children copied from T1, and T1 is a root with three
    // empty children. Loading T0 would make 1 + 2 * 4 = 9 objects.
    std::string text = R"({"templates": {"T0": {"children": [)";
    for (int i = 0; i < copies; ++i) text += (i ? "," : "") + std::string(R"({"template": "T1"})");
    text += R"(]}, "T1": {"children": [)";
    for (int i = 0; i < objects; ++i) text += i ? ",{}" : "{}";
    return text + R"(]}}, "objects": [{"template": "T0"}]})";
}
// Counting T0's own root, this comes to 1 + 3000 * 1001 = 3,003,001 objects, above the 2,000,000
// named in the message. The nesting stays shallow, so the depth limit does not catch it.
const std::string many_copies = template_fan(3000, 1000);

// Several rows put a sound object before the faulty one, which shows that the index in the
// location is right and that objects ahead of the fault are not left behind. The generated texts
// are defined above the table because initialisation within one source file follows the order of
// definition, and c_str() needs them built.
const BadScene bad_scenes[] = {
    {"template name too long for a file", long_template.c_str(), "/objects/0/template", "no template named"},
    {"template reference too long for a file", long_drop.c_str(), "/objects/0/components/0/drop", "no template named"},
    {"animation name too long for a file", long_controller.c_str(), "/objects/0/components/0/controller",
     "names no animation"},
    {"objects nested 100,000 deep", deep_objects.c_str(), "", "nested deeper than 200 levels"},
    {"templates copied deeper than the limit", deep_copies.c_str(), "/templates/T0/children/0/template",
     "objects nested deeper than 200 levels, counting those of the templates they copy"},
    {"templates that multiply past the objects a load makes", many_copies.c_str(), "/templates/T0",
     "makes more than 2000000 objects"},
    {"a key written twice", R"({"objects": [{"name": "A", "tag": "Enemy", "name": "B"}]})", "/objects/0/name",
     "the key is written twice in one object"},
    {"a byte that is not UTF-8", "{\"objects\": [{\"name\": \"\xff\"}]}", "", "ill-formed UTF-8"},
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
    {"misspelt body type", R"({"objects": [{"components": [{"class": "RigidBody", "body_type": "kinematik"}]}]})",
     "/objects/0/components/0/body_type", R"(expected one of "dynamic", "kinematic", found a string "kinematik")"},
    {"misspelt fill direction", R"({"objects": [{"components": [{"class": "Image", "fill_direction": "vertical"}]}]})",
     "/objects/0/components/0/fill_direction", R"(expected one of "horizontal", "radial", found a string "vertical")"},
    {"misspelt image shape", R"({"objects": [{"components": [{"class": "Image", "shape": "spikes"}]}]})",
     "/objects/0/components/0/shape", R"(expected one of "rect", "round", "circle", found a string "spikes")"},
    {"text size as a number", R"({"objects": [{"components": [{"class": "Text", "size": 12}]}]})",
     "/objects/0/components/0/size", R"(expected one of "title", "body", "small", found the number 12)"},
    {"misspelt text align", R"({"objects": [{"components": [{"class": "Text", "align": "centre"}]}]})",
     "/objects/0/components/0/align", R"(expected one of "left", "center", "right", found a string "centre")"},
    {"misspelt sprite shape",
     R"({"objects": [{"name": "A"}, {"components": [{"class": "Sprite", "look": {"color": [1, 0, 0], "shape": "blob"}}]}]})",
     "/objects/1/components/0/look",
     R"(shape: expected one of "rect", "round", "circle", "spikes", "figure", "peak", "crenels", found a string "blob")"},
    {"collisions as a list", R"({"collisions": [["A", "B"]]})", "/collisions", "expected an object {\"ignore\""},
    {"unknown collisions key", R"({"collisions": {"ignored": []}})", "/collisions/ignored", "unknown key, expected ignore"},
    {"ignore as one name", R"({"collisions": {"ignore": "Loot"}})", "/collisions/ignore",
     R"(expected a list of layer pairs [[LAYER, LAYER], ...], found a string "Loot")"},
    {"ignore of three layers", R"({"collisions": {"ignore": [["A", "B"], ["A", "B", "C"]]}})", "/collisions/ignore/1",
     "expected a pair of layer names [LAYER, LAYER], found a list of 3 items"},
    {"ignore with a layer number", R"({"collisions": {"ignore": [["A", 3]]}})", "/collisions/ignore/0",
     "expected a pair of layer names"},
    {"bad JSON syntax", "{\"objects\": [\n  {\"name\": \"A\",}\n]}", "", "parse error at line 2"},
    {"missing file", nullptr, "", "no such file"},
};

// Each names the other: both spawn the other, and both are freed with the scene (the leak checker
// of the sanitized run is what catches a round of names that is never freed).
TEST_F(SceneFileTest, TemplatesThatNameEachOtherSpawnEachOtherAndAreFreed) {
    // Two templates that refer to each other. If both references owned their target, the two
    // counts would hold each other up and neither template would be freed.
    std::string file = write("Round.json", R"({"templates": {
      "Ping": {"name": "Ping", "components": [{"class": "Walker", "drop": "#Pong"}]},
      "Pong": {"name": "Pong", "components": [{"class": "Walker", "drop": "#Ping"}]}}})");
    ASSERT_TRUE(files->load(*game, file)) << files->last_error();
    // A weak pointer, so that watching the template does not keep it alive.
    std::weak_ptr<const TemplateData> ping = files->find_template("Ping").data;
    // The inner spawn makes a Ping and the outer one spawns what that Ping's drop names, so the
    // result is a Pong.
    Object* pong = game->spawn(game->spawn(files->find_template("Ping"), {})->get<Walker>()->drop, {});
    ASSERT_NE(pong, nullptr);
    EXPECT_EQ(pong->name, "Pong");
    // Closes the round: Pong's drop leads to the very data Ping was made from, not to a second
    // copy of it.
    EXPECT_EQ(pong->get<Walker>()->drop.data, ping.lock());
    // Leaving the scene must release the templates it defined, along with the spawned objects
    // whose fields refer to them.
    ASSERT_TRUE(game->load_scene_now(write("Empty.json", "{}")));
    EXPECT_TRUE(ping.expired());
}

TEST_F(SceneFileTest, ASceneNameTooLongForAFileIsNoSuchScene) {
    EXPECT_FALSE(files->load(*game, long_name));
    // The braced list is evaluated from left to right and holds copies, so the load's message is
    // taken before the checker runs. A checker that finds nothing yields an empty string, which
    // fails the search below.
    for (const std::string& line : {files->last_error(), files->check_scene(long_name).value_or("")}) {
        EXPECT_NE(line.find("no such file"), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos);
    }
}

TEST_F(SceneFileTest, ASceneNameOutsideTheScenesFolderIsRefused) {
    // One name climbs straight into a sibling folder, one enters a subfolder and climbs out past
    // it, and one is absolute. The middle one shows that looking for a leading ".." is not enough.
    for (const std::string name : {"../templates/Crate", "sub/../../Tiny", "/etc/passwd"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files->load(*game, name));
        EXPECT_NE(files->last_error().find("not a scene name"), std::string::npos) << files->last_error();
    }
    // A plain name must still work on the same loader after the refusals.
    EXPECT_TRUE(files->load(*game, "Tiny")) << files->last_error();
}

TEST_F(SceneFileTest, AFaultLineQuotesAHugeValueOnlyInPart) {
    // 1 << 20 is 1,048,576 characters. The key would appear in the location of the fault, so
    // quoting it whole would put a megabyte into the log.
    std::string key(1 << 20, 'k');
    std::string file = write("Huge.json", R"({"objects": [{")" + key + R"(": 1, ")" + key + R"(": 2}]})");
    EXPECT_FALSE(files->load(*game, file));
    // The limit covers the whole line, including the file path, and the next check makes sure the
    // shortening did not cost the message itself.
    EXPECT_LT(files->last_error().size(), 2000u);
    EXPECT_NE(files->last_error().find("the key is written twice"), std::string::npos) << files->last_error();
}

TEST_F(SceneFileTest, ValuesNestedBeyondTheLimitAreRefusedWithOneLine) {
    // The objects here are shallow; the depth is inside one field's value. It covers the limit on
    // values, which has a message different from the one for objects.
    std::string deep = R"({"objects": [{"components": [{"class": "Walker", "label": )" + std::string(5000, '[') +
                       std::string(5000, ']') + "}]}]}";
    std::string file = write("Deep.json", deep);
    EXPECT_FALSE(files->load(*game, file));
    // Compared in full: the line has just the file and the problem, with no location between them.
    EXPECT_EQ(files->last_error(), file + ": values nested deeper than 200 levels");
}

TEST_F(SceneFileTest, EveryFaultIsOneLineNamingFilePathAndProblemAndCreatesNothing) {
    for (const BadScene& c : bad_scenes) {
        SCOPED_TRACE(c.kind);
        // The same file is rewritten for each row with text. The row without text uses a path that
        // this test never writes.
        std::string file = c.text ? write("bad.json", c.text) : (folder / "missing.json").string();
        // Adds another object on each pass, so the counts below are taken afresh every time. It
        // also gives the refused load an existing scene to leave alone.
        game->create_object("Old");
        std::size_t objects = game->objects().size();
        int bodies = game->physics().body_count();

        EXPECT_FALSE(files->load(*game, file));

        const std::string& line = files->last_error();
        // For the unknown class row this gives the file, then ": /objects/1/components/0/class: ".
        // With an empty location the second part drops out, so no doubled colon is expected.
        std::string head = file + ": " + (*c.where ? std::string(c.where) + ": " : "");
        EXPECT_EQ(line.substr(0, head.size()), head) << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos);
        ASSERT_FALSE(log.lines().empty());
        // The fault is reported in two places, the log and last_error(), and both must hold the
        // same text.
        EXPECT_EQ(log.lines().back(), line);
        EXPECT_EQ(game->objects().size(), objects);
        game->frame(Game::physics_step);  // nor does a body or collider it began turn up later
        EXPECT_EQ(game->physics().body_count(), bodies);
        // No Walker woke, not even in rows where a sound Walker could have been built before the
        // fault was met.
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(files->check_scene(file), line);  // the checker finds the same fault
    }
}

TEST_F(SceneFileTest, TinySceneLoadsWithReferencesAndATemplateInstanceWithOverrides) {
    // The list gives scene names without folder or extension, in the form that load() accepts.
    ASSERT_EQ(files->scene_list(), std::vector<std::string>{"Tiny"});
    ASSERT_TRUE(files->load(*game, "Tiny")) << files->last_error();

    Object* hero = game->find_path("Hero");
    Object* door = game->find_path("Door");
    Object* big = game->find_path("Big");
    ASSERT_TRUE(hero && door && big);
    EXPECT_EQ(hero->tag, "Player");
    EXPECT_EQ(game->layer_name(hero->layer()), "Hero");
    EXPECT_EQ(hero->local_position(), Vec3(1, 2, 0));
    // The sword is switched off and find_path() still reaches it, so references to inactive
    // objects can be resolved too.
    EXPECT_FALSE(game->find_path("Hero/Sword")->active_self());
    // The angle is computed back from the stored rotation, so it is compared with a tolerance.
    EXPECT_NEAR(door->local_rotation().to_euler().z, 90, 1e-3);
    EXPECT_EQ(door->local_scale(), Vec3(2, 3, 1));

    auto* w = hero->get<Walker>();
    EXPECT_EQ(w->speed, 4.5f);
    EXPECT_EQ(w->lives, 2);
    EXPECT_EQ(w->target.get(), door);
    EXPECT_EQ(w->partner.get(), big->get<Walker>());
    EXPECT_EQ(w->drop.name, "Crate");
    // The name alone would not show that a template was found, so the reference itself is tested
    // as well.
    EXPECT_TRUE(w->drop);
    EXPECT_TRUE(w->ground.contains(game->find_layer("Ground")));
    EXPECT_TRUE(w->ground.contains(game->find_layer("Enemies")));
    EXPECT_FALSE(w->ground.contains(game->find_layer("Hero")));
    // Hero refers to Door, and Door to a child of Hero. Whichever comes first in the file, one of
    // the two names an object listed later, so references cannot be resolved in a single pass as
    // objects are made.
    EXPECT_EQ(door->get<Walker>()->target.get(), game->find_path("Hero/Sword"));
    EXPECT_EQ(door->get<Animator>()->controller.data, files->find_animation("Blink"));
    // Without this, the comparison above would also pass when both sides were null.
    EXPECT_NE(door->get<Animator>()->controller.data, nullptr);
    EXPECT_EQ(hero->get<RigidBody>()->gravity_scale(), 2);
    EXPECT_EQ(hero->get<Sprite>()->look.shape, SpriteShape::Figure);
    EXPECT_EQ(hero->get<Sprite>()->look.color, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(hero->get<Sprite>()->sorting_layer, "Hero");

    // The instance: the template's tree, its root renamed and moved, one field overridden, one
    // component and one child added; paths in the template stay within the copy.
    EXPECT_EQ(big->tag, "Object");
    EXPECT_EQ(big->local_position(), Vec3(5, 0, 0));
    // Speed comes from the instance and label from the template, which shows that an override
    // replaces the named fields and leaves the rest.
    auto* bw = big->get<Walker>();
    EXPECT_EQ(bw->speed, 9);
    EXPECT_EQ(bw->label, "crate");
    // The template's path was written without knowing the name "Big"; in the copy it leads to the
    // copy's own Lid.
    EXPECT_EQ(bw->target.get(), game->find_path("Big/Lid"));
    EXPECT_EQ(bw->partner.get(), bw);
    EXPECT_EQ(big->get<BoxCollider>()->size(), (Vec2{1, 0.5f}));
    ASSERT_NE(big->get<Marker>(), nullptr);
    EXPECT_EQ(big->get<Marker>()->at, Vec3(1, 2, 3));
    // Counts Walkers because get() would hide a duplicate: the override must change the template's
    // component, not add a second one beside it.
    int walkers = 0;
    for (auto& c : big->components()) walkers += dynamic_cast<Walker*>(c.get()) != nullptr;
    EXPECT_EQ(walkers, 1);
    Object* extra = game->find_path("Big/Extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->get<Walker>()->target.get(), hero);  // written in the scene: from the scene root

    // The scene's own "Coin" wins over the asset folder's.
    Object* coin = game->find_with_tag("Coin");
    ASSERT_NE(coin, nullptr);
    // The label tells which of the two templates named "Coin" was used.
    EXPECT_EQ(coin->get<Walker>()->label, "scene coin");

    // Every created call came first; the starts follow before the first frame.
    EXPECT_EQ(lines.size(), 5u);
    for (auto& l : lines) EXPECT_TRUE(l.ends_with(":awake")) << l;
    game->frame(0.02f);
    // The frame adds five starts after the five awakes. No start comes during the load, so a
    // start() can rely on every awake() of the scene having run.
    ASSERT_EQ(lines.size(), 10u);
    for (std::size_t i = 5; i < 10; ++i) EXPECT_TRUE(lines[i].ends_with(":start")) << lines[i];
}

TEST_F(SceneFileTest, ReferencesToKeptAliveObjectsResolve) {
    std::string scene = write("Next.json", R"({"objects": [{"name": "Lamp", "components": [
        {"class": "Walker", "target": "@Hub/Heart", "partner": "@Hub"}]}]})");
    // Built by hand and then kept alive, so it is not in the file and survives the change of
    // scene.
    Object* hub = game->create_object("Hub");
    // Creates the Walker through the registry. make() returns an owning pointer, and release()
    // passes that ownership to a unique_ptr<Component>, the type add() takes. The outer cast is
    // sound because the class asked for was Walker.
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
    // Lamp still exists when this file is read, but it would go with the scene being left.
    // Accepting the reference would leave it pointing at a destroyed object.
    std::string third = write("Third.json", R"({"objects": [{"name": "X", "components": [
        {"class": "Walker", "target": "@Lamp"}]}]})");
    EXPECT_FALSE(game->load_scene_now(third));
    EXPECT_NE(files->last_error().find(R"("@Lamp" names no object)"), std::string::npos);
    // The refused load happens before the current scene is taken down, so Lamp is still there.
    EXPECT_NE(game->find_path("Lamp"), nullptr);
}

TEST_F(SceneFileTest, ATemplateSpawnedTwiceMakesIndependentCopies) {
    // No scene has been loaded yet, so this template comes from the asset folder.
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
    // Each copy's target is its own Lid. Had the reference been resolved once in the template,
    // both copies would share one.
    EXPECT_EQ(wa->target.get(), a->find_child("Lid"));
    EXPECT_EQ(wb->target.get(), b->find_child("Lid"));
    EXPECT_EQ(wa->partner.get(), wa);
    EXPECT_EQ(wb->partner.get(), wb);
    // Changes a field and a child's name in the first copy; the second must still show the
    // template's speed of 1 and a child called "Lid".
    wa->speed = 7;
    wa->object().find_child("Lid")->name = "Open";
    EXPECT_EQ(wb->speed, 1);
    EXPECT_NE(b->find_child("Lid"), nullptr);

    // A template naming itself spawns copies of itself, also after its scene is gone.
    ASSERT_TRUE(files->load(*game, "Tiny"));
    // Tiny defines its own Coin. This reference is held across the change of scene, and that alone
    // must keep the template's data usable.
    TemplateRef coin = files->find_template("Coin");
    ASSERT_TRUE(game->load_scene_now(write("Empty.json", "{}")));
    Object* c = game->spawn(coin, {});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->get<Walker>()->drop.data, coin.data);
    EXPECT_NE(files->find_template("Coin").data, coin.data);  // now the asset folder's
}

TEST_F(SceneFileTest, ASceneObjectSpawnsAsATemplateWhoseInnerReferencesPointIntoTheCopy) {
    // Bullet's references cover three cases: into its own tree (Tip), outside it (Spawner) and to
    // itself. Pool and Bullet are inactive, the usual state of an object kept as a pattern for
    // copies.
    std::string file = write("Pool.json", R"({"objects": [
        {"name": "Hero", "position": [10, 0]},
        {"name": "Spawner", "components": [{"class": "Walker", "label": "spawner", "drop": "@Pool/Bullet"}]},
        {"name": "Pool", "active": false, "children": [
            {"name": "Bullet", "active": false, "position": [1, 2], "rotation": [0, 0, 30], "layer": "Shots",
             "components": [{"class": "Walker", "label": "bullet", "speed": 4, "target": "@Pool/Bullet/Tip",
                             "partner": "@Spawner", "drop": "@Pool/Bullet"}],
             "children": [{"name": "Tip", "active": false}]}]}]})");
    ASSERT_TRUE(files->load(*game, file)) << files->last_error();
    Object* source = game->find_path("Pool/Bullet");
    auto* spawner = game->find_path("Spawner")->get<Walker>();
    // A drop written with "@" refers to the live object through scene_object, so later changes to
    // that object show up in its copies.
    ASSERT_EQ(spawner->drop.scene_object.get(), source);
    source->get<Walker>()->speed = 9;  // the copy takes the object as it is now
    // Discards what the load noted, so the check below sees the spawn alone.
    lines.clear();

    Object* copy = game->spawn(spawner->drop, {5, 0, 0});
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, source);
    auto* w = copy->get<Walker>();
    // References into the copied tree are moved to the copy, and the one to Spawner stays as it
    // was. The reference to itself now names the copy, so a copy that spawns its own drop copies
    // itself and not the source.
    EXPECT_EQ(w->target.get(), copy->find_child("Tip"));
    EXPECT_EQ(w->partner.get(), spawner);
    EXPECT_EQ(w->drop.scene_object.get(), copy);
    EXPECT_EQ(w->speed, 9);
    EXPECT_EQ(copy->layer(), source->layer());
    EXPECT_EQ(copy->position(), Vec3(5, 0, 0));
    // Spawning switches on the root of the copy even though its source is inactive. Children keep
    // their own state, so Tip stays off.
    EXPECT_TRUE(copy->active());
    EXPECT_FALSE(copy->find_child("Tip")->active_self());
    EXPECT_FALSE(source->active_self());
    // Exactly one line: the copy woke at once, the source did not, and no start is noted because
    // no frame has run.
    EXPECT_EQ(lines, std::vector<std::string>{"bullet:awake"});

    // As a child, at the object's own local transform.
    Object* hero = game->find_path("Hero");
    Object* child = game->spawn_child(spawner->drop, hero);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), hero);
    EXPECT_EQ(child->local_position(), source->local_position());
    // Hero stands at (10, 0) and the bullet's local position is (1, 2), which gives (11, 2).
    EXPECT_EQ(child->position(), Vec3(11, 2, 0));
    EXPECT_NEAR(child->rotation().to_euler().z, 30, 1e-3);

    // Once the object is gone, spawning it only says so.
    game->destroy(source);
    game->frame(0.01f);
    EXPECT_EQ(game->spawn(spawner->drop, {}), nullptr);
    // The message still quotes the path, so the reference must keep its text after the object is
    // gone.
    EXPECT_EQ(log.lines().back(), "Spawn of a missing template 'Pool/Bullet' ignored");
}

TEST_F(SceneFileTest, AFileTemplateSpawnsAsAChildAtItsOwnLocalTransform) {
    // Two-number vectors are filled in differently: a missing z becomes 0 in a position and 1 in a
    // scale, so nothing is flattened.
    std::string file = write("Parent.json", R"({"templates": {"Shot": {"position": [0, 1], "scale": [2, 2]}},
        "objects": [{"name": "Hero", "position": [3, 0], "components": [{"class": "Walker", "drop": "#Shot"}]}]})");
    ASSERT_TRUE(files->load(*game, file)) << files->last_error();
    Object* hero = game->find_path("Hero");
    Object* shot = game->spawn_child(hero->get<Walker>()->drop, hero);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->parent(), hero);
    // Hero at (3, 0) plus the template's own (0, 1) gives (3, 1). The template's transform is read
    // as local to the parent.
    EXPECT_EQ(shot->position(), Vec3(3, 1, 0));
    EXPECT_EQ(shot->local_scale(), Vec3(2, 2, 1));
}

TEST_F(SceneFileTest, AListOfBoolReadsAndWritesBack) {
    std::string file = write("Bools.json", R"({"objects": [{"name": "Panel",
        "components": [{"class": "Switches", "lit": [true, false, true]}]}]})");
    ASSERT_TRUE(files->load(*game, file)) << files->last_error();
    auto* s = game->find_path("Panel")->get<Switches>();
    EXPECT_EQ(s->lit, (std::vector<bool>{true, false, true}));
    // Looks the field up by its bound name and reads it through the codec, so the round trip goes
    // from JSON to the component and back.
    const FieldInfo* f = s->class_info()->field("lit");
    EXPECT_EQ(read_field(*f, *s, *game), json::parse("[true, false, true]"));

    std::string bad = write("BadBools.json", R"({"objects": [{"components": [{"class": "Switches", "lit": [true, 1]}]}]})");
    // Items are counted from 0, so "item 1" is the second. The location ends at the field, and the
    // position within the list is part of the message.
    EXPECT_EQ(files->check_scene(bad), bad + ": /objects/0/components/0/lit: item 1: expected bool, found the number 1");
}

TEST_F(SceneFileTest, TheSceneCollisionMatrixComesWithEachLoad) {
    std::string apart = write("Apart.json", R"({"collisions": {"ignore": [["Shots", "Loot"]]}})");
    ASSERT_TRUE(files->load(*game, apart)) << files->last_error();
    // The layer numbers are looked up once and used again after the second load, so they have to
    // mean the same layers in both scenes.
    int shots = game->find_layer("Shots"), loot = game->find_layer("Loot");
    EXPECT_FALSE(game->layers_collide(shots, loot));
    // The pair is written in one order and holds in both. The next two checks show that it affects
    // nothing but that pair: Shots still meets itself and layer 0.
    EXPECT_FALSE(game->layers_collide(loot, shots));
    EXPECT_TRUE(game->layers_collide(shots, shots));
    EXPECT_TRUE(game->layers_collide(shots, 0));
    // A file without a "collisions" key must clear the previous scene's pairs, or they would leak
    // into the next scene.
    ASSERT_TRUE(game->load_scene_now(write("Plain.json", "{}")));
    EXPECT_TRUE(game->layers_collide(shots, loot));
}

TEST_F(SceneFileTest, PathsStartAtTheRootOfTheTemplateTheyAreWrittenIn) {
    // Cart holds a copy of Crate named Box and overrides Box's target with "@.": written in Cart,
    // it means Cart's root; Crate's own "@." still means Box.
    Object* cart = game->spawn(files->find_template("Cart"), {});
    ASSERT_NE(cart, nullptr);
    Object* box = cart->find_child("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(cart->get<Walker>()->target.get(), box->find_child("Lid"));
    // The same text "@." gives two results on one component: target, written in Cart, is the cart,
    // and partner, written in Crate, is the box's own Walker.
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
    // As with instance overrides, naming a class the object already has must edit that component
    // and not add another.
    int walkers = 0;
    for (auto& c : box->components()) walkers += dynamic_cast<Walker*>(c.get()) != nullptr;
    EXPECT_EQ(walkers, 1);
    // Three layers meet in this component. Crate gives label and partner, Cart overrides target,
    // and the scene's "set" replaces label and partner, so just target still comes from Cart.
    auto* bw = box->get<Walker>();
    EXPECT_EQ(bw->label, "box");
    EXPECT_EQ(bw->partner.get(), hero->get<Walker>());
    EXPECT_EQ(bw->target.get(), wagon);  // Cart's own "@."
    EXPECT_EQ(box->get<BoxCollider>()->size(), (Vec2{1, 0.5f}));
    ASSERT_NE(box->get<Marker>(), nullptr);
    EXPECT_EQ(box->get<Marker>()->at, Vec3(1, 2, 3));

    // A class the object lacks is added; children are added; values start at the scene root.
    EXPECT_FALSE(lid->active_self());
    ASSERT_NE(lid->get<Walker>(), nullptr);
    // "@Wagon/Box" is written from the scene root, although the value is set on an object deep
    // inside the copy.
    EXPECT_EQ(lid->get<Walker>()->target.get(), box);
    Object* knob = game->find_path("Wagon/Box/Lid/Knob");
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->get<Walker>()->target.get(), wagon);

    // Another copy of the same template is untouched.
    Object* spare_box = game->find_path("Spare/Box");
    // Spare shows that "set" works on one copy: had it edited the shared template, the tag,
    // position, label and Marker of Wagon's box would appear here too.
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
    // "@." was written in Train, so it means Train's root and not Car, the copy that holds the
    // "set".
    EXPECT_EQ(game->find_path("Train/Car/Box/Lid")->get<Walker>()->target.get(), train);
    // A second copy, made at run time, must get its own root as target and not the Train already
    // in the scene.
    Object* spawned = game->spawn(files->find_template("Train"), {});
    ASSERT_NE(spawned, nullptr);
    // Stops the test here if the Walker was not added, since the next line would go through a null
    // pointer.
    ASSERT_NE(spawned->find_child("Car/Box/Lid")->get<Walker>(), nullptr);
    EXPECT_EQ(spawned->find_child("Car/Box/Lid")->get<Walker>()->target.get(), spawned);
}

TEST_F(SceneFileTest, CodecsReadScenesValuesAndNameWhatTheyFound) {
    // The game itself looks up layers and objects for the codecs, so values can be decoded with no
    // scene file involved.
    Resolver& res = *game;
    int i = 0;
    // A codec returns a message on failure and nullopt on success. 3.0 is accepted as an int
    // because it is whole, while the table above has 1.5 refused.
    EXPECT_EQ(decode_value(json(3.0), i, res), std::nullopt);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(decode_value(json("3"), i, res), R"(expected int, found a string "3")");
    float f = 0;
    EXPECT_EQ(decode_value(json(true), f, res), "expected float, found true");
    Vec3 v;
    // Two numbers are enough for a Vec3; z is then 0.
    EXPECT_EQ(decode_value(json::array({1, 2}), v, res), std::nullopt);
    EXPECT_EQ(v, Vec3(1, 2, 0));
    Color c;
    // Three channels give an opaque colour, with alpha 1.
    EXPECT_EQ(decode_value(json::array({1, 0, 0}), c, res), std::nullopt);
    EXPECT_EQ(c, (Color{1, 0, 0, 1}));
    EXPECT_NE(decode_value(json::array({2, 0, 0}), c, res).value_or("").find("outside 0..1"), std::string::npos);
    SpriteLook look;
    // Set beforehand to show that a partial object changes the keys it names and leaves the others
    // alone.
    look.label = "kept";
    EXPECT_EQ(decode_value(json{{"color", {0, 1, 0}}}, look, res), std::nullopt);
    EXPECT_EQ(look.label, "kept");
    EXPECT_EQ(look.color, (Color{0, 1, 0, 1}));
    // "shape: " is 7 characters. A fault inside a look names the inner key first, because the
    // location in a scene file ends at the field "look".
    EXPECT_EQ(decode_value(json{{"shape", "blob"}}, look, res).value_or("").substr(0, 7), "shape: ");
    LayerMask mask;
    EXPECT_EQ(decode_value(json::array({"Ground"}), mask, res), std::nullopt);
    // Encoding turns the mask back into layer names, so what is written can be read again by the
    // same codec.
    EXPECT_EQ(encode_value(mask, res), json::array({"Ground"}));
    EXPECT_EQ(decode_value(json::array({3}), mask, res), "item 0: expected a layer name, found the number 3");
    ObjectRef o;
    // A bare name is refused even before anything is looked up: the "@" is what marks a reference.
    EXPECT_EQ(decode_value(json("Hero"), o, res), R"(expected a reference "@path" or null, found a string "Hero")");
    Object* hero = game->create_object("Hero");
    EXPECT_EQ(decode_value(json("@Hero"), o, res), std::nullopt);
    EXPECT_EQ(o.get(), hero);
    // An object is written as its path from the scene root, the same spelling that was read.
    EXPECT_EQ(encode_value(o, res), json("@Hero"));
}

}  // namespace
}  // namespace saga
