/*
 * Checks the scripts that switch a scene object on or off when a tagged collider touches them,
 * when they start, or when the scene invokes them by name. The zones share one table: a row builds
 * its script through `make` and states how the target should look before, after entry and after
 * exit. A single test runs every row by calling the trigger handlers directly, so it needs no
 * physics. The other tests cover what a row can't express: log lines, the effect of starting,
 * wrong setups and calls by method name. The result is read from the target's own active flag.
 */
#include <functional>

#include "platform/codec.h"
#include "platform/operations.h"
#include "scripting/scripting_fixture.h"
#include "scripting/show_hide.h"

namespace saga {
namespace {

using ShowHideTest = ScriptingFixture;

// One zone of the show and hide family, wired to `target`.
struct Zone {
    const char* name;
    const char* tag;  // what it answers
    bool before;      // the target's state the zone changes
    bool on_enter;
    // Read after an entry followed by an exit. It equals on_enter where leaving changes nothing
    // (ShowGO_reuse: true, true) and goes back to `before` where the zone undoes its work
    // (ShowIfPlayerInArea: true, false).
    bool on_exit;
    // A function per row, because each script has its own type and field names; returning the base
    // type lets the test drive them all alike.
    std::function<Behaviour*(ShowHideTest&, Object* zone, Object* target)> make;
};

const Zone zones[] = {
    {"TriggerByTag", "Enemy", false, true, true,
     [](ShowHideTest& t, Object* z, Object* target) {
         auto* b = t.add<TriggerByTag>(z);
         b->TriggerTag = "Enemy";
         b->ShowThis = target;
         return b;
     }},
    {"ShowGO_reuse", "Player", false, true, true,
     [](ShowHideTest& t, Object* z, Object* target) {
         // No tag is wired here, so the row's "Player" has to come from the script itself, unlike
         // TriggerByTag, which is told its tag.
         auto* b = t.add<ShowGO_reuse>(z);
         b->showThis = target;
         return b;
     }},
    {"ShowIfPlayerInArea", "Player", false, true, false,
     [](ShowHideTest& t, Object* z, Object* target) {
         auto* b = t.add<ShowIfPlayerInArea>(z);
         b->showThis = target;
         return b;
     }},
    {"ShowObjTrigger", "Object", false, true, true,
     [](ShowHideTest& t, Object* z, Object* target) {
         auto* b = t.add<ShowObjTrigger>(z);
         b->TagName = "Object";
         b->ShowThis = target;
         return b;
     }},
    {"ShowBssUI", "Player", false, true, false,
     [](ShowHideTest& t, Object* z, Object* target) {
         auto* b = t.add<ShowBssUI>(z);
         b->showOrHideThis = target;
         return b;
     }},
    {"Activator_Reuse activator", "Player", false, true, true,
     [](ShowHideTest& t, Object* z, Object* target) {
         auto* b = t.add<Activator_Reuse>(z);
         // Exactly one of activator and deActivator may be set; both or neither is the wrong setup
         // tested further down.
         b->activator = true;
         b->TagOfActivator = "Player";
         b->theObject = target;
         return b;
     }},
    {"Activator_Reuse deactivator", "Sword", true, false, false,
     [](ShowHideTest& t, Object* z, Object* target) {
         auto* b = t.add<Activator_Reuse>(z);
         // The only row that starts with a shown target: entry hides it and exit must not bring it
         // back.
         b->deActivator = true;
         b->TagOfActivator = "Sword";
         b->theObject = target;
         return b;
     }},
};

// Each zone answers its tag only, on entry and (where it follows the hero out) on exit, and
// works the same the second time as the first, after something else has put its target back.
TEST_F(ShowHideTest, EachZoneChangesItsTargetForItsTagOnEntryAndExitEveryTime) {
    for (const Zone& z : zones) {
        game->reset();
        Object* target = made("Target", z.before);
        Behaviour* zone = z.make(*this, object("Zone"), target);
        Collider& stranger = toucher("Ground");
        Collider& it = toucher(z.tag);
        for (int time = 1; time <= 2; ++time) {
            // Needed for the second pass. A target left shown by the first pass would make the
            // entry check succeed even if the zone had stopped working.
            target->set_active(z.before);
            zone->on_trigger_enter(stranger);
            zone->on_trigger_exit(stranger);
            EXPECT_EQ(target->active_self(), z.before) << z.name << ", time " << time;
            zone->on_trigger_enter(it);
            EXPECT_EQ(target->active_self(), z.on_enter) << z.name << ", time " << time;
            zone->on_trigger_exit(it);
            EXPECT_EQ(target->active_self(), z.on_exit) << z.name << ", time " << time;
        }
    }
}

TEST_F(ShowHideTest, ShowGOReuseLogsForEveryContactThatIsNotTheHero) {
    Object* target = made("Target", false);
    auto* b = add<ShowGO_reuse>(object("Zone"));
    b->showThis = target;
    b->on_trigger_enter(toucher("Enemy"));
    b->on_trigger_enter(toucher("Sword"));
    // One line for each of the two strangers; the hero's contact below must leave the count at 2.
    EXPECT_EQ(count("nothing to show"), 2);
    EXPECT_FALSE(target->active_self());
    b->on_trigger_enter(toucher("Player"));
    EXPECT_EQ(count("nothing to show"), 2);
    EXPECT_TRUE(target->active_self());
}

TEST_F(ShowHideTest, ShowBssUIHidesItsObjectWhenItStartsEvenIfTheSceneShowsIt) {
    Object* ui = made("BossUI", true);
    add<ShowBssUI>(object("Arena"))->showOrHideThis = ui;
    // The object was made active, so only the script's start, run by this frame, can have hidden
    // it.
    frames(1);
    EXPECT_FALSE(ui->active_self());
}

// A wrong setup is told at every contact of its tag and changes nothing, either way round.
TEST_F(ShowHideTest, ActivatorWithAWrongSetupLogsAtEveryContactAndChangesNothing) {
    struct Setup {
        bool activator, deActivator;
        const char* line;
    };
    const Setup setups[] = {{false, false, "Select the type (activator or deActivator)"},
                            {true, true, "Select only the one type (activator or deActivator)"}};
    for (const Setup& s : setups) {
        // Both states are tried because a zone that wrongly hid its target would go unnoticed on a
        // hidden one, and one that wrongly showed it on a shown one.
        for (bool shown : {false, true}) {
            game->reset();
            // Lines are counted from here: the second `shown` pass expects 0 at first, although
            // the pass before it logged the same line twice.
            log.mark();
            Object* target = made("Target", shown);
            auto* b = add<Activator_Reuse>(object("Zone"));
            b->activator = s.activator;
            b->deActivator = s.deActivator;
            b->TagOfActivator = "Player";
            b->theObject = target;
            b->on_trigger_enter(toucher("Enemy"));
            // The tag is looked at before the setup, so a stranger's contact reports nothing.
            EXPECT_EQ(count(s.line), 0);
            b->on_trigger_enter(toucher("Player"));
            b->on_trigger_enter(toucher("Player"));
            EXPECT_EQ(count(s.line), 2) << s.line;
            EXPECT_EQ(target->active_self(), shown) << s.line;
        }
    }
}

TEST_F(ShowHideTest, SetObjActiveHidesAndShowsWhenTheSceneInvokesIt) {
    Object* old_door = made("Closed", true);
    Object* new_door = made("Open", false);
    Object* o = object("Lever");
    auto* b = add<SetObjActive>(o);
    b->ObjWillHidden = old_door;
    b->ObjWillShown = new_door;
    frames(2);  // starting and running change nothing
    EXPECT_TRUE(old_door->active_self());
    EXPECT_FALSE(new_door->active_self());
    // The method is found by the names of its component and itself, as text, so renaming either in
    // the script breaks this call.
    EXPECT_TRUE(invoke(*game, o, "SetObjActive", "HideSomeObj", json()));
    EXPECT_FALSE(old_door->active_self());
    // Hiding and showing are separate calls: the new door stays hidden until ShowSomeObj is
    // invoked.
    EXPECT_FALSE(new_door->active_self());
    EXPECT_TRUE(invoke(*game, o, "SetObjActive", "ShowSomeObj", json()));
    EXPECT_TRUE(new_door->active_self());
}

}  // namespace
}  // namespace saga
