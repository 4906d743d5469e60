/*
 * Checks the class registry that the game fills at the start. The first test registers the shipped
 * classes, makes a component of each one that can be made, and passes its fields through
 * read_field and write_field. The classes after it are built wrongly on purpose, and
 * start_up_error returns the message that adding one of them raises. The last test shows that
 * adding a class brings in its base, and that adding it twice changes nothing.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/register_all.h"
#include "common/hub.h"
#include "platform/codec.h"
#include "platform/game.h"
#include "platform/registry.h"
#include "progress/game_master.h"
#include "progress/level_transitions.h"

namespace saga {
namespace {

// One walk over every class the game registers, instead of a near-copy test per class.
TEST(Registry, EveryClassIsUniqueCreatableAndItsFieldsRoundTrip) {
    Registry registry;
    ASSERT_NO_THROW(register_all(registry));
    // A few names that must be there, so that the loop below cannot pass just because the registry
    // is nearly empty.
    for (const char* anchor : {"RigidBody", "Animator", "Button", "GameMaster", "ivor"})
        EXPECT_NE(registry.find(anchor), nullptr) << anchor;

    Log log;
    FakeAdverts adverts;
    FakeBrowser browser;
    // The registry, log, fakes and store are declared before the game, so they are destroyed after
    // it.
    auto store = open_memory_store(log);
    Game game(registry, *store, log, adverts, browser);
    Object* holder = game.create_object("holder");

    for (auto& info : registry.classes()) {
        SCOPED_TRACE(info->name);
        EXPECT_FALSE(info->name.empty());
        std::set<std::string> names;
        for (auto& f : info->fields) {
            // insert reports false in second when the name is already in the set.
            EXPECT_TRUE(names.insert(f.name).second) << "field listed twice: " << f.name;
            EXPECT_FALSE(f.type().empty()) << f.name;
        }
        for (auto& v : info->values) EXPECT_FALSE(v.type().empty()) << v.name;
        // Bases that cannot be made and state behaviours stop here. Their names, fields and class
        // values have been checked by now, but they get no component and no round trip.
        if (!info->create || info->state_behaviour) continue;
        auto made = info->make();
        auto* component = dynamic_cast<Component*>(made.get());
        ASSERT_NE(component, nullptr);
        // Ownership moves only after the cast has succeeded: if the check above fails, made still
        // frees the object. From here on holder owns it, through the pointer of the type that add
        // takes.
        made.release();
        holder->add(std::unique_ptr<Component>(component));
        // What a field reads back from a fresh component must load again unchanged.
        for (auto& f : info->fields) {
            json value = read_field(f, *component, game);
            // The result is empty on success and holds the message otherwise.
            auto error = write_field(f, *component, value, game);
            EXPECT_FALSE(error) << f.name << ": " << *error;
            EXPECT_EQ(read_field(f, *component, game), value) << f.name;
        }
    }
}

// Mistakes in the class descriptions stop the start with one line naming the class.
class Loose : public Behaviour {};  // extends the engine without being declared
class OnLoose : public Loose {
    SAGA_CLASS(OnLoose, Loose)
};
namespace elsewhere {
// The namespace lets this compile next to the game's own ivor, but the registry knows classes by
// the bare name, so the two collide.
class ivor : public Behaviour {
    SAGA_CLASS(ivor, Behaviour)
};
}  // namespace elsewhere
class Doubled : public Behaviour {
    SAGA_CLASS(Doubled, Behaviour)
public:
    int a = 0;
    int b = 0;
    static void bind(ClassBuilder<Doubled>& c) { c.field("a", &Doubled::a).field("a", &Doubled::b); }
};
// The field it binds is already bound by Hub, so the clash is with an inherited field and not
// within one bind, as in Doubled.
class Shadowing : public Hub {
    SAGA_CLASS(Shadowing, Hub)
public:
    bool again = false;
    static void bind(ClassBuilder<Shadowing>& c) { c.field("KeyCave", &Shadowing::again); }
};

template <class T>
std::string start_up_error() {
    // A fresh registry for each class, so one refused class cannot affect the next. The shipped
    // classes are added outside the try, so an error among them fails the test instead of being
    // returned as T's message.
    Registry registry;
    register_all(registry);
    try {
        registry.add<T>();
    } catch (const RegistryError& e) {
        return e.what();
    }
    return "";
}

TEST(Registry, StartUpErrorsNameTheClass) {
    EXPECT_EQ(start_up_error<OnLoose>(), "OnLoose: its base is not a registered class");
    EXPECT_EQ(start_up_error<elsewhere::ivor>(), "ivor: another class has this name");
    EXPECT_EQ(start_up_error<Doubled>(), "Doubled: field \"a\" is bound twice");
    EXPECT_EQ(start_up_error<Shadowing>(), "Shadowing: field \"KeyCave\" is bound twice");
}

// Listing a class before its base still gives it the base's fields, and listing it again is
// harmless.
class Exit : public LevelTransition {
    SAGA_CLASS(Exit, LevelTransition)
private:
    Vec3 entrance() const override { return {}; }
    std::string destination() const override { return ""; }
    Destination& remembered() override { return game().values<Destination>(); }
};

TEST(Registry, ABaseIsRegisteredBeforeItsClassWhateverTheOrder) {
    Registry registry;
    const ClassInfo& exit = registry.add<Exit>();
    ASSERT_NE(registry.find("LevelTransition"), nullptr);
    // The very entry that find returns, not a copy of it.
    EXPECT_EQ(exit.base, registry.find("LevelTransition"));
    // Exit binds no field of its own, so this one comes from LevelTransition.
    EXPECT_NE(exit.field("healthScrypt"), nullptr);
    EXPECT_EQ(&registry.add<Exit>(), &exit);
    EXPECT_EQ(registry.find("LevelTransition")->create, nullptr) << "a base only";
}

}  // namespace
}  // namespace saga
