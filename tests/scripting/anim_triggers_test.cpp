#include <functional>

#include "platform/animator.h"
#include "scripting/anim_triggers.h"
#include "scripting/scripting_fixture.h"

namespace saga {
namespace {

struct AnimTriggersTest : ScriptingFixture {
    // One state and no transitions, so that a set trigger stays set for the test to read.
    Animator* machine(Object* o) {
        auto* a = add<Animator>(o);
        a->controller = animation({{"parameters",
                                    {{{"name", "Open"}, {"type", "bool"}},
                                     {{"name", "Go"}, {"type", "trigger"}},
                                     {{"name", "Leave"}, {"type", "trigger"}}}},
                                   {"states", {{{"name", "Still"}}}}});
        return a;
    }
};

// What the zone has set: the bool "Open", the trigger "Go" (entry) and the trigger "Leave" (exit).
struct Seen {
    bool open, go, leave;
    friend bool operator==(Seen, Seen) = default;
};
Seen seen(const Animator& a) { return {a.get_bool("Open"), a.get_trigger("Go"), a.get_trigger("Leave")}; }

struct AnimZone {
    const char* name;
    const char* tag;
    Seen on_enter;  // after entry
    Seen on_exit;   // after entry and exit
    std::function<Behaviour*(AnimTriggersTest&, Object* zone, Animator* anim)> make;
};

const AnimZone anim_zones[] = {
    {"AnimEnterExit_reuse", "Enemy", {false, true, false}, {false, true, true},
     [](AnimTriggersTest& t, Object* z, Animator* a) {
         auto* b = t.add<AnimEnterExit_reuse>(z);
         b->anim = a;
         b->tagOfObject = "Enemy";
         b->triggerNameEnter = "Go";
         b->triggerNameExit = "Leave";
         return b;
     }},
    // A bool, and it stays set after the hero leaves.
    {"AnimTrigger", "Player", {true, false, false}, {true, false, false},
     [](AnimTriggersTest& t, Object* z, Animator* a) {
         auto* b = t.add<AnimTrigger>(z);
         b->anim = a;
         b->AnimTriggerName = "Open";
         return b;
     }},
    {"AnimTriggerByAttack", "Sword", {false, true, false}, {false, true, false},
     [](AnimTriggersTest& t, Object* z, Animator* a) {
         auto* b = t.add<AnimTriggerByAttack>(z);
         b->anim = a;
         b->AnimTriggerName = "Go";
         return b;
     }},
    {"NewAnimTrigger", "Object", {false, true, false}, {false, true, false},
     [](AnimTriggersTest& t, Object* z, Animator* a) {
         auto* b = t.add<NewAnimTrigger>(z);
         b->stateMachine = a;
         b->TriggerName = "Go";
         b->TriggerTag = "Object";
         return b;
     }},
    {"TrigAnimForIvor", "Player", {false, true, false}, {false, true, false},
     [](AnimTriggersTest& t, Object* z, Animator* a) {
         auto* b = t.add<TrigAnimForIvor>(z);
         b->IvorAnim = a;
         b->NameOfAnimTrigger = "Go";
         return b;
     }},
};

// Each zone sets its parameter for its tag only, and sets it again the next time once the
// animation has used it up.
TEST_F(AnimTriggersTest, EachZoneSetsItsParameterForItsTagOnEntryAndExitEveryTime) {
    for (const AnimZone& z : anim_zones) {
        game->reset();
        Animator* a = machine(object("Door"));
        Behaviour* zone = z.make(*this, object("Zone"), a);
        Collider& stranger = toucher("Ground");
        Collider& it = toucher(z.tag);
        for (int time = 1; time <= 2; ++time) {
            a->set_bool("Open", false);
            a->reset_trigger("Go");
            a->reset_trigger("Leave");
            zone->on_trigger_enter(stranger);
            zone->on_trigger_exit(stranger);
            EXPECT_EQ(seen(*a), (Seen{false, false, false})) << z.name << ", time " << time;
            zone->on_trigger_enter(it);
            EXPECT_EQ(seen(*a), z.on_enter) << z.name << ", time " << time;
            zone->on_trigger_exit(it);
            EXPECT_EQ(seen(*a), z.on_exit) << z.name << ", time " << time;
        }
    }
}

TEST_F(AnimTriggersTest, SetBollActiveSetsItsBoolWhenItStarts) {
    Object* door = object("Door");
    Animator* a = machine(door);
    auto* b = add<SetBollActive>(object("Start"));
    b->anim = a;
    b->BoolName = "Open";
    EXPECT_FALSE(a->get_bool("Open"));
    frames(1);
    EXPECT_TRUE(a->get_bool("Open"));
}

}  // namespace
}  // namespace saga
