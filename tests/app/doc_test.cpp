/*
 * Checks the Markdown reference that component_reference builds from the class descriptions in a
 * registry. Two small classes made for the test show the exact text of a section, and the shipped
 * classes are then compared with the committed docs/components.md. The last two tests deal with
 * field meanings: engine fields must have one, and changing one must leave class_shape as it was.
 */
#include "app/doc.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/register_all.h"
#include "app/replay.h"
#include "platform/register.h"
#include "platform/registry.h"

namespace saga {
namespace {

// Its default label and the meaning of its weight both contain a pipe, which would end a Markdown
// table cell early unless the reference escapes it.
struct Crate : Component {
    SAGA_CLASS(Crate, Component)
public:
    float weight = 2.5f;
    std::string label = "a|b";
    void Break() {}
    void Push(float) {}
    static void bind(ClassBuilder<Crate>& c) {
        c.field("weight", &Crate::weight, "kilograms | wet").field("label", &Crate::label);
        c.op("Break", &Crate::Break).op("Push", &Crate::Push);
    }
};

// Adds one field to Crate, to show that a section names the base and has a row for the class's own
// field.
struct BigCrate : Crate {
    SAGA_CLASS(BigCrate, Crate)
public:
    int slots = 4;
    static void bind(ClassBuilder<BigCrate>& c) { c.field("slots", &BigCrate::slots); }
};

TEST(ComponentReference, EachClassWithItsBaseFieldsDefaultsAndOperations) {
    Registry registry;
    register_platform(registry);
    // Only the derived class is added. Crate gets its section because adding a class registers its
    // base first.
    registry.add<BigCrate>();
    std::string text = component_reference(registry);
    for (const char* said : {"\n## Crate\n\nA component.", "| `weight` | float | `2.5` | kilograms \\| wet |",
                             "| `label` | string | `\"a\\|b\"` |  |", "Operations: `Break`, `Push(float)`.", "\n## BigCrate\n\nExtends `Crate`. A component.",
                             "| `slots` | int | `4` |", "\n## Sprite\n"})
        EXPECT_NE(text.find(said), std::string::npos) << said << "\n" << text.substr(text.find("## Crate"));
    EXPECT_LT(text.find("## Crate"), text.find("## BigCrate")) << "bases first";
}

TEST(ComponentReference, EveryShippedClassIsListed) {
    Registry registry;
    register_all(registry);
    std::string text = component_reference(registry);
    // The line break after the name makes the heading match in full, so a longer name that starts
    // the same way does not count.
    for (const auto& c : registry.classes()) EXPECT_NE(text.find("\n## " + c->name + "\n"), std::string::npos) << c->name;
    std::ifstream in(SAGA_SOURCE_DIR "/docs/components.md");
    std::ostringstream file;
    file << in.rdbuf();
    // A plain true or false check keeps a failure from printing both documents. A file that cannot
    // be opened reads as empty and fails here too.
    EXPECT_TRUE(file.str() == text) << "docs/components.md is out of date: build/saga doc docs/components.md";
}

// A new engine field says what it does, so the reference never grows a blank for the built-ins.
TEST(ComponentReference, EveryEngineFieldHasAMeaning) {
    Registry registry;
    register_platform(registry);
    for (const auto& c : registry.classes())
        for (const FieldInfo& f : c->fields) EXPECT_FALSE(f.meaning.empty()) << c->name << "." << f.name;
}

// The meanings are for people: rewording one must not make the recorded replays refuse to play.
TEST(ComponentReference, AMeaningIsNotPartOfAClasssShape) {
    Registry registry;
    register_platform(registry);
    // A copy, so the edits below do not touch the registry's own description.
    ClassInfo reworded = *registry.find("RigidBody");
    std::string shape = class_shape(reworded);
    reworded.fields.front().meaning = "something else";
    EXPECT_EQ(class_shape(reworded), shape);
    // The counterpart of the check above: without it, a class_shape that ignored its fields
    // altogether would pass.
    reworded.fields.front().name = "renamed";
    EXPECT_NE(class_shape(reworded), shape) << "the shape still sees the fields";
}

}  // namespace
}  // namespace saga
