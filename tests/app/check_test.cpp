/*
 * Tests the asset checker by writing small asset folders to disk and comparing what it reports.
 * The fixture gives a test its own temporary folder and a registry with the platform's classes and
 * two probe components. After write has filled the folder, a test either takes the faults as a
 * list from check_assets or uses check to capture the printed lines and the exit status. Where
 * whole lists are compared, the wording and order of the messages are fixed by the test as well.
 */
#include "app/check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/animator.h"
#include "platform/register.h"
#include "platform/registry.h"

namespace saga {
namespace {

namespace fs = std::filesystem;

// Probe for object references: its one field takes texts such as "@Lid", which the checker has to
// resolve to an object.
class Pointer : public Component {
    SAGA_CLASS(Pointer, Component)
public:
    static void bind(ClassBuilder<Pointer>& c) { c.field("target", &Pointer::target); }
    ObjectRef target;
};

// Declares what its code would set and compare, for the name checks.
class Shaker : public Component {
    SAGA_CLASS(Shaker, Component)
public:
    // `when` puts a condition on the `sets` before it: the "Shake" trigger is required only while
    // still is false. `sets_named_by` takes the parameter's name from the text in cue and, with no
    // animator field given, looks on the object's own animator. `tag_field` marks other as a text
    // that must be a tag of the game.
    static void bind(ClassBuilder<Shaker>& c) {
        c.field("rig", &Shaker::rig)
            .field("cue", &Shaker::cue)
            .field("other", &Shaker::other)
            .field("still", &Shaker::still)
            .sets(ParameterType::Trigger, "Shake", &Shaker::rig)
            .when(&Shaker::still, false)
            .sets_named_by(ParameterType::Bool, &Shaker::cue)
            .tag_field(&Shaker::other)
            .spawns("Spear");
    }
    Ref<Animator> rig;
    std::string cue, other;
    bool still = false;
};

struct CheckTest : ::testing::Test {
    CheckTest() {
        register_platform(registry);
        registry.add<Pointer>();
        registry.add<Shaker>();
        // The process id and the test's name keep tests that run at the same time out of each
        // other's files.
        folder = fs::path(::testing::TempDir()) / ("check_" + std::to_string(::getpid()) + "_" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids get reused, so a folder from a run that was cut short could still be here,
        // and its files would add faults of their own.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~CheckTest() override { fs::remove_all(folder); }

    // Returns the path as text because the expected messages begin with it.
    std::string write(const std::string& name, const std::string& text) {
        fs::path p = folder / name;
        fs::create_directories(p.parent_path());
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the checker opens it.
        std::ofstream(p) << text;
        return p.string();
    }

    // The lines `saga check PATH` prints, and its exit status.
    std::pair<std::vector<std::string>, int> check(const std::string& path) {
        std::ostringstream out;
        int status = run_check(path, registry, out);
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        // getline drops the line ends, so the expected lines are written without them, and empty
        // output gives an empty list.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return {lines, status};
    }

    Registry registry;
    fs::path folder;
};

TEST_F(CheckTest, ACleanFolderPassesWithOneLine) {
    std::string dir = (folder / "assets").string();
    write("assets/scenes/index.json", R"(["One"])");
    write("assets/scenes/One.json", R"({"objects": [{"template": "Box"}, {"name": "Door"}]})");
    // "@Lid" names a child inside the same template, and the scene above refers to the template by
    // its file name without the extension.
    write("assets/templates/Box.json", R"({"components": [{"class": "Pointer", "target": "@Lid"}], "children": [{"name": "Lid"}]})");
    write("assets/animations/Blink.json", R"({"states": [{"name": "Idle"}]})");
    EXPECT_EQ(check_assets(dir, registry), std::vector<std::string>{});
    // The path is printed as it was given, with its closing slash.
    EXPECT_EQ(check(dir + "/"), (std::pair{std::vector<std::string>{dir + "/: no errors"}, 0}));
}

TEST_F(CheckTest, ReportsEachFaultyFileOnce) {
    std::string dir = (folder / "assets").string();
    write("assets/scenes/index.json", R"(["One", "Two"])");
    write("assets/scenes/One.json", R"({"objects": [{"template": "Box"}]})");
    write("assets/templates/Box.json", R"({"components": [{"class": "Pointer", "target": "@Nothing"}]})");
    // "@." stands for the object that holds the component, so this template passes without any
    // children.
    write("assets/templates/Fine.json", R"({"components": [{"class": "Pointer", "target": "@."}]})");
    write("assets/animations/Bad.json", R"({"states": 3})");
    auto [got, status] = check(dir);
    EXPECT_EQ(status, 1);
    // An ASSERT, because with fewer lines the indexing below would run past the end.
    ASSERT_EQ(got.size(), 4u);
    // "/1" is the place inside the file, counted from zero: the second entry, "Two".
    EXPECT_EQ(got[0], dir + R"(/scenes/index.json: /1: no scene file "Two.json")");
    // Only the start is compared here and for the animation, which leaves the rest of those two
    // messages free to change. The fault in Box shows up twice: here, where the scene uses it, and
    // under its own file in the next line.
    EXPECT_EQ(got[1].substr(0, (dir + "/scenes/One.json: /objects/0/template: ").size()),
              dir + "/scenes/One.json: /objects/0/template: ");
    EXPECT_EQ(got[2], dir + R"(/templates/Box.json: /components/0/target: "@Nothing" names no object)");
    EXPECT_EQ(got[3].substr(0, (dir + "/animations/Bad.json: ").size()), dir + "/animations/Bad.json: ");
}

// What the physics would clamp is reported, so that a file that loads is also one that plays as
// written.
TEST_F(CheckTest, ReportsCollidersBeyondThePhysicsRange) {
    // The numbers in the failing cases each fit a float, whose largest value is about 3.4e38, but
    // what they combine to does not: scales or sizes of 1e20 times 1e20 make 1e40, and positions
    // of 3e38 plus 3e38 make 6e38. The checker therefore has to judge the collider as placed in
    // the world, parents included, and not the single numbers.
    struct Case {
        const char* kind;
        const char* scene;
        const char* found;  // nullptr: passes
    } cases[] = {
        {"a box of ordinary size", R"({"objects": [{"name": "Ground", "components": [{"class": "BoxCollider", "size": [4000, 2]}]}]})",
         nullptr},
        {"a box and a scale of 1e20", R"({"objects": [{"name": "Big", "scale": [1e20, 1e20], "components": [{"class": "BoxCollider", "size": [1e20, 1e20]}]}]})",
         "Big: BoxCollider: its box is beyond the physics' working range"},
        {"a parent's scale times a child's", R"({"objects": [{"name": "P", "scale": [1e20, 1], "children": [{"name": "C", "scale": [1e20, 1], "components": [{"class": "CircleCollider"}]}]}]})",
         "P/C: CircleCollider: its "},
        {"a place past the floats", R"({"objects": [{"name": "P", "position": [3e38, 0], "children": [{"name": "C", "position": [3e38, 0], "components": [{"class": "BoxCollider"}]}]}]})",
         "P/C: BoxCollider: its place in the world is not a finite number"},
    };
    for (const Case& c : cases) {
        // Adds the case's description to a failure message, since all cases share the same lines
        // below.
        SCOPED_TRACE(c.kind);
        std::string file = write("One.json", c.scene);
        std::vector<std::string> got = check_assets(file, registry);
        if (!c.found) {
            EXPECT_EQ(got, std::vector<std::string>{});
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        // The 2 covers the colon and the space after the file name.
        EXPECT_EQ(got[0].substr(0, file.size() + 2), file + ": ");
        EXPECT_NE(got[0].find(c.found), std::string::npos) << got[0];
    }
}

TEST_F(CheckTest, AFolderWithoutScenesNeedsNoSceneList) {
    std::string dir = (folder / "assets").string();
    write("assets/templates/Fine.json", R"({"components": [{"class": "Pointer", "target": "@."}]})");
    EXPECT_EQ(check_assets(dir, registry), std::vector<std::string>{});
    // From here on the folder has a scene, so the list becomes necessary, and the fault is put on
    // the path where it should be.
    write("assets/scenes/One.json", R"({"objects": []})");
    EXPECT_EQ(check_assets(dir, registry), std::vector<std::string>{dir + "/scenes/index.json: no such file"});
}

TEST_F(CheckTest, ASceneListNameMustBeAFileInTheScenesFolder) {
    std::string dir = (folder / "assets").string();
    write("assets/scenes/index.json", R"(["../Outside"])");
    // This file does exist one level up, so a check that merely joined the paths would find it as
    // scenes/../Outside.json and pass.
    write("assets/Outside.json", R"({"objects": []})");
    EXPECT_EQ(check_assets(dir, registry),
              std::vector<std::string>{dir + R"(/scenes/index.json: /0: no scene file "../Outside.json")"});
}

TEST_F(CheckTest, AFileChecksThatSceneAlone) {
    // No scene list and no asset folder surround this file; given directly, it is checked without
    // them.
    std::string scene = write("Alone.json", R"({"objects": [{"components": [{"class": "Pointer", "target": "@Nothing"}]}]})");
    EXPECT_EQ(check_assets(scene, registry),
              std::vector<std::string>{scene + R"(: /objects/0/components/0/target: "@Nothing" names no object)"});
}

TEST_F(CheckTest, AFolderWithNothingToCheckIsAFault) {
    std::string dir = (folder / "assets").string();
    // An empty scenes folder and a text file leave nothing to check, which must end with status 1
    // and not with a "no errors" line.
    fs::create_directories(folder / "assets/scenes");
    write("assets/notes.txt", "not an asset");
    auto [got, status] = check(dir);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(got.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(got[0].rfind(dir + ": no scene, template or animation", 0), 0u) << got[0];
}

TEST_F(CheckTest, LoopsOfLinksAreNoFilesAndStopNothing) {
    std::string dir = (folder / "assets").string();
    write("assets/scenes/index.json", R"(["One"])");
    write("assets/scenes/One.json", R"({"objects": [{"template": "Loop"}]})");
    fs::create_directories(folder / "assets/templates");
    fs::create_directories(folder / "assets/animations");
    fs::create_symlink("Loop.json", folder / "assets/templates/Loop.json");  // names itself
    // Leads back to the assets folder, so a walk that followed folder links would go through
    // animations/Up/animations/Up and on. No fault is expected for it.
    fs::create_directory_symlink("..", folder / "assets/animations/Up");
    auto [got, status] = check(dir);
    EXPECT_EQ(status, 1);
    // The text in brackets is the system's own message for a link loop. The template that cannot
    // be read also counts as missing where the scene names it.
    EXPECT_EQ(got, (std::vector<std::string>{dir + "/templates/Loop.json: cannot be read (Too many levels of symbolic links)",
                                             dir + R"(/scenes/One.json: /objects/0/template: no template named "Loop")"}));
}

TEST_F(CheckTest, AMissingPathIsOneFault) {
    // A name of 300 characters is over the 255 bytes that common file systems allow, so looking it
    // up fails with a different error than a plain missing file; both must give the same message.
    for (std::string missing : {(folder / "nowhere").string(), (folder / std::string(300, 'N')).string()})
        EXPECT_EQ(check(missing), (std::pair{std::vector<std::string>{missing + ": no such file or folder"}, 1}));
}

TEST_F(CheckTest, NamesTheCodeSetsOrComparesMustExistInTheData) {
    std::string dir = (folder / "assets").string();
    write("assets/scenes/index.json", R"(["One"])");
    write("assets/templates/Spear.json", R"({})");
    // A camera rig whose animation has the "Shake" trigger, and an object whose own animation has
    // the bool "Open"; each case changes one thing.
    auto scene = [](const std::string& rig_parameter, const std::string& own_parameter, const std::string& tag,
                    bool still = false) {
        // The Shaker sits on Gate, but its rig points to Camera. A change to rig_parameter thus
        // touches the camera's animation, and one to own_parameter touches the animation of Gate
        // itself.
        return R"({"animations": {"Rig": {"parameters": [)" + rig_parameter + R"(], "states": [{"name": "Still"}]},
                                  "Door": {"parameters": [)" + own_parameter + R"(], "states": [{"name": "Shut"}]}},
                   "objects": [{"name": "Camera", "components": [{"class": "Animator", "controller": "Rig"}]},
                               {"name": "Gate", "components": [{"class": "Animator", "controller": "Door"},
                                 {"class": "Shaker", "rig": "@Camera", "cue": "Open", "other": ")" + tag + R"(",
                                  "still": )" + (still ? "true" : "false") + "}]}]}";
    };
    const std::string shake = R"({"name": "Shake", "type": "trigger"})", open = R"({"name": "Open", "type": "bool"})";
    // The faults are listed under Gate, which holds the Shaker, even when the animator concerned
    // is the camera's.
    const std::string file = dir + "/scenes/One.json: Gate: Shaker ";
    struct Case {
        const char* what;
        std::string scene;
        bool spear;
        std::string error;  // empty: clean
    } cases[] = {
        {"all found", scene(shake, open, "Player"), true, ""},
        {"missing parameter", scene(R"({"name": "Shake1", "type": "trigger"})", open, "Player"), true,
         file + R"(sets the trigger "Shake" on the animator of its field "rig" (Camera), whose animation "Rig" has no such parameter)"},
        {"missing while the class would not set it", scene(R"({"name": "Shake1", "type": "trigger"})", open, "Player", true),
         true, ""},
        {"wrong type", scene(shake, R"({"name": "Open", "type": "trigger"})", "Player"), true,
         file + R"(sets the bool "Open" on its animator (Gate), whose animation "Door" has it as a trigger)"},
        {"unknown tag", scene(shake, open, "Playr"), true,
         file + R"(field "other" compares with "Playr", which is not a tag of the game)"},
        {"missing template", scene(shake, open, "Player"), false,
         file + R"(spawns the template "Spear", which is not in the asset folder)"},
    };
    for (const Case& c : cases) {
        write("assets/scenes/One.json", c.scene);
        // Nothing writes this file again, so the case without it must stay last: a case after it
        // would report the missing template too.
        if (!c.spear) fs::remove(folder / "assets/templates/Spear.json");
        std::vector<std::string> want;
        if (!c.error.empty()) want.push_back(c.error);
        // Comparing the whole list also shows that one wrong name brings up no second fault.
        EXPECT_EQ(check_assets(dir, registry), want) << c.what;
    }
}

TEST_F(CheckTest, ATemplatesNamesAreCheckedInACopyOfIt) {
    std::string dir = (folder / "assets").string();
    write("assets/animations/Rig.json", R"({"states": [{"name": "Still"}]})");
    // No scene uses this template, and the JSON gives it no name: the object in the message is
    // called Spear after the file. The file is also the "Spear" that Shaker spawns, so the missing
    // trigger is the only fault left.
    write("assets/templates/Spear.json", R"({"components": [{"class": "Animator", "controller": "Rig"},
                                                 {"class": "Shaker", "rig": "@.", "other": "Sword"}]})");
    EXPECT_EQ(check_assets(dir, registry), std::vector<std::string>{dir + R"(/templates/Spear.json: Spear: Shaker sets the trigger "Shake" on the animator of its field "rig" (Spear), whose animation "Rig" has no such parameter)"});
}

}  // namespace
}  // namespace saga
