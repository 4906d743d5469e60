#include <gtest/gtest.h>

#include <set>

#include "app/register_all.h"
#include "platform/game.h"

namespace saga {
namespace {

// One walk over every class the game registers, instead of a near-copy test per class.
TEST(Registry, EveryClassIsUniqueCreatableAndItsFieldsRoundTrip) {
    Registry registry;
    register_all(registry);
    EXPECT_TRUE(registry.duplicates().empty()) << registry.duplicates().front();
    for (const char* anchor : {"RigidBody", "Animator", "Button", "GameMaster", "ivor"})
        EXPECT_NE(registry.find(anchor), nullptr) << anchor;

    Log log;
    FakeAdverts adverts;
    auto store = open_memory_store(log);
    Game game(registry, *store, log, adverts);
    Object* holder = game.create_object("holder");

    for (auto& info : registry.classes()) {
        SCOPED_TRACE(info->name);
        EXPECT_FALSE(info->name.empty());
        std::set<std::string> names;
        for (auto& f : info->fields) {
            EXPECT_TRUE(names.insert(f.name).second) << "field listed twice: " << f.name;
            EXPECT_FALSE(f.type().empty()) << f.name;
        }
        for (auto& v : info->values) EXPECT_FALSE(v.type().empty()) << v.name;
        if (!info->create || info->state_behaviour) continue;
        auto made = info->make();
        auto* component = dynamic_cast<Component*>(made.get());
        ASSERT_NE(component, nullptr);
        made.release();
        holder->add(std::unique_ptr<Component>(component));
        // What a field reads back from a fresh component must load again unchanged.
        for (auto& f : info->fields) {
            json value = f.read(*component, game);
            auto error = f.write(*component, value, game);
            EXPECT_FALSE(error) << f.name << ": " << *error;
            EXPECT_EQ(f.read(*component, game), value) << f.name;
        }
    }
}

}  // namespace
}  // namespace saga
