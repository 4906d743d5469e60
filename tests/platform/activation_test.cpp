/*
 * Checks when activation hooks reach a component. A Switch notes the hooks it receives in the
 * fixture's journal, and the tests compare that journal after flags change, parents change,
 * objects are destroyed or frames run. Disabling is noted at once, while awake, enable and start
 * are noted when the next frame runs, so the tests run a frame before they expect those. Reading
 * the journal through take() also empties it, so an expectation covers just the steps since the
 * previous read.
 */
#include <gtest/gtest.h>

#include "platform/auto_hide.h"
#include "platform/game.h"
#include "platform/register.h"
#include "support/game_fixture.h"

namespace saga {
namespace {

// Writes each hook it gets, by its object's name, into the test's journal.
class Switch : public Behaviour {
    SAGA_CLASS(Switch, Behaviour)
public:
    // note() dereferences this without a check, so it must be set before the first hook arrives;
    // watch() sets it right after adding the component.
    std::vector<std::string>* journal = nullptr;
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void on_enable() override { note("enable"); }
    void on_disable() override { note("disable"); }
    void note(const char* what) { journal->push_back(object().name + ":" + what); }
};

// Overrides neither activation hook.
class Plain : public Behaviour {
    SAGA_CLASS(Plain, Behaviour)
public:
    void update() override {}
};

struct ActivationTest : ::testing::Test, GameFixture {
    ActivationTest() : GameFixture(register_platform) {
        registry.add<Switch>();
        registry.add<Plain>();
    }
    Switch* watch(Object* o) {
        auto* s = add<Switch>(o);
        s->journal = &seen;
        return s;
    }
    std::vector<std::string> take() { return std::exchange(seen, {}); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game->frame(1 / 60.f);
    }
    std::vector<std::string> seen;
};

using Lines = std::vector<std::string>;

TEST_F(ActivationTest, OnlyClassesThatOverrideTheHooksHaveThem) {
    // Comparing with the full pair fails when just one of the two bits is set, which a test for
    // non-zero would let through.
    EXPECT_EQ(registry.find<Switch>()->hooks & (HookEnable | HookDisable), HookEnable | HookDisable);
    EXPECT_EQ(registry.find<Plain>()->hooks & (HookEnable | HookDisable), 0u);
}

TEST_F(ActivationTest, AChildOfAnInactiveParentIsEnabledAndDisabledWithIt) {
    Object* parent = game->create_object("parent");
    // Deactivated before the child exists, so the child starts out under an inactive parent and
    // not even awake may run.
    parent->set_active(false);
    Object* child = game->create_object("child", parent);
    watch(child);
    frames(2);
    EXPECT_EQ(take(), Lines{}) << "nothing while the parent is inactive";

    parent->set_active(true);
    frames(1);
    EXPECT_EQ(take(), (Lines{"child:awake", "child:enable", "child:start"}));

    parent->set_active(false);
    EXPECT_EQ(take(), Lines{"child:disable"}) << "at once";
    parent->set_active(true);
    frames(1);
    EXPECT_EQ(take(), Lines{"child:enable"}) << "awake and start only once";

    child->set_active(false);
    parent->set_active(false);
    EXPECT_EQ(take(), Lines{"child:disable"}) << "an object already inactive is not disabled again";
    parent->set_active(true);
    frames(1);
    EXPECT_EQ(take(), Lines{}) << "its own flag still holds it";
}

TEST_F(ActivationTest, ParentsAreDisabledBeforeTheirChildrenAndTheHooksAlwaysAlternate) {
    Object* parent = game->create_object("parent");
    Object* child = game->create_object("child", parent);
    watch(parent);
    watch(child);
    frames(1);
    take();

    parent->set_active(false);
    EXPECT_EQ(take(), (Lines{"parent:disable", "child:disable"}));
    parent->set_active(true);
    parent->set_active(false);
    frames(1);
    EXPECT_EQ(take(), Lines{}) << "activated and deactivated before its activation ran: neither hook";

    parent->set_active(true);
    frames(1);
    EXPECT_EQ(take(), (Lines{"parent:enable", "child:enable"}));
    Object* closed = game->create_object("closed");
    closed->set_active(false);
    // The child's own flag never changes here; the new parent alone disables it, without a frame.
    // The way back needs a frame, as with set_active(true).
    child->set_parent(closed);
    EXPECT_EQ(take(), Lines{"child:disable"}) << "moved under an inactive parent";
    child->set_parent(parent);
    frames(1);
    EXPECT_EQ(take(), Lines{"child:enable"}) << "moved back";
}

TEST_F(ActivationTest, DestructionDisablesOnlyWhatIsEnabled) {
    Object* shown = game->create_object("shown");
    Object* hidden = game->create_object("hidden");
    hidden->set_active(false);
    watch(shown);
    watch(hidden);
    frames(1);
    take();
    game->destroy(shown);
    game->destroy(hidden);
    frames(1);
    EXPECT_EQ(take(), Lines{"shown:disable"});
}

TEST_F(ActivationTest, AutoHideHidesItsObjectAfterEachActivation) {
    Object* flash = game->create_object("flash");
    add<AutoHide>(flash)->seconds = 0.1f;
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        flash->set_active(true);
        // Five frames of 1/60 s make about 0.083 s, short of 0.1; two more make about 0.117 s. The
        // second pass starts counting afresh: with the first pass's time carried over, the object
        // would be hidden too early.
        frames(5);
        EXPECT_TRUE(flash->active_self()) << "before its time";
        frames(2);
        EXPECT_FALSE(flash->active_self()) << "hidden once its time has passed";
        frames(10);
        EXPECT_NE(game->find_path("flash"), nullptr) << "kept, to be shown again";
    }
}

}  // namespace
}  // namespace saga
