#include "app/doc.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/register_all.h"
#include "platform/register.h"
#include "platform/registry.h"

namespace saga {
namespace {

struct Crate : Component {
    SAGA_CLASS(Crate, Component)
public:
    float weight = 2.5f;
    std::string label = "a|b";
    void Break() {}
    void Push(float) {}
    static void bind(ClassBuilder<Crate>& c) {
        c.field("weight", &Crate::weight).field("label", &Crate::label);
        c.op("Break", &Crate::Break).op("Push", &Crate::Push);
    }
};

struct BigCrate : Crate {
    SAGA_CLASS(BigCrate, Crate)
public:
    int slots = 4;
    static void bind(ClassBuilder<BigCrate>& c) { c.field("slots", &BigCrate::slots); }
};

TEST(ComponentReference, EachClassWithItsBaseFieldsDefaultsAndOperations) {
    Registry registry;
    register_platform(registry);
    registry.add<BigCrate>();
    std::string text = component_reference(registry);
    for (const char* said : {"\n## Crate\n\nA component.", "| `weight` | float | `2.5` |",
                             "| `label` | string | `\"a\\|b\"` |", "Operations: `Break`, `Push(float)`.", "\n## BigCrate\n\nExtends `Crate`. A component.",
                             "| `slots` | int | `4` |", "\n## Sprite\n"})
        EXPECT_NE(text.find(said), std::string::npos) << said << "\n" << text.substr(text.find("## Crate"));
    EXPECT_LT(text.find("## Crate"), text.find("## BigCrate")) << "bases first";
}

TEST(ComponentReference, EveryShippedClassIsListed) {
    Registry registry;
    register_all(registry);
    std::string text = component_reference(registry);
    for (const auto& c : registry.classes()) EXPECT_NE(text.find("\n## " + c->name + "\n"), std::string::npos) << c->name;
}

}  // namespace
}  // namespace saga
