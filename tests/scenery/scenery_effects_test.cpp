/*
 * Tests pick-ups, moving scenery and plants by building small scenes on the gameplay fixture and
 * checking what the components leave behind. Pick-ups and plants are driven by calling their
 * trigger handlers directly with a made-up collider, so those tests need no physics contact.
 * Motions are driven by running frames of a chosen length, or by pointer events, and then reading
 * the object's transform. Mana is shared state held in the game's values, which the pick-up raises
 * and the gauge later limits.
 */
#include <cmath>
#include <functional>

#include "hero/gauges.h"
#include "hero/ivor.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "scenery/motions.h"
#include "scenery/pickups.h"
#include "scenery/plants.h"
#include "support/gameplay_fixture.h"

namespace saga {
namespace {

struct SceneryTest : GameplayFixture {
    // The hero component decides for the pick-ups, not the tag.
    Collider& hero_body(const std::string& tag) {
        // The tag is the caller's choice, so a test can pair the hero component with a wrong or
        // empty tag and show which of the two a pick-up goes by.
        Collider& c = toucher(tag, false, "Ivor");
        add<ivor>(&c.object());
        return c;
    }
    // Counts by name and leaves out objects that are being destroyed. Inactive ones still count,
    // so a prototype adds one to the result.
    long long live(const std::string& name) const {
        long long n = 0;
        for (auto& o : game->objects())
            if (o->name == name && !o->dying()) ++n;
        return n;
    }
    // The template is an object in the same scene, switched off so that it can be told apart from
    // the active copies made from it.
    TemplateRef prototype(const std::string& name) {
        Object* o = object(name);
        o->set_active(false);
        return {name, nullptr, o};
    }
};

// ---------------------------------------------------------------- pick-ups

TEST_F(SceneryTest, FlashBurstsAtItsMarkForTheHeroComponentWhateverTheTag) {
    Object* coin = object("Coin");
    auto* f = add<Flash>(coin);
    f->Effect = prototype("Burst");
    Object* mark = object("Mark");
    mark->set_position({4, 2, 0});
    f->ThisObject = mark;

    f->on_trigger_enter(toucher("Player", false, "Impostor"));  // the tag alone takes nothing
    EXPECT_FALSE(coin->destroy_pending());
    EXPECT_EQ(live("Burst"), 1);  // the inactive prototype only

    f->on_trigger_enter(hero_body("Untagged"));
    EXPECT_TRUE(coin->destroy_pending());
    // Two means the prototype plus one new burst.
    ASSERT_EQ(live("Burst"), 2);
    for (auto& o : game->objects()) {
        // Skips the prototype, which was never moved to the mark.
        if (o->name == "Burst" && o->active()) {
            EXPECT_EQ(o->position(), Vec3(4, 2, 0));
        }
    }
}

TEST_F(SceneryTest, ManaPickupGivesTwentyFiveWhichTheGaugeCapsAtAHundred) {
    game->values<PowerBar>().Power = 90;
    Object* pickup = object("Mana");
    auto* m = add<FleshScr>(pickup);
    m->on_trigger_enter(toucher("Player", false, "Impostor"));
    EXPECT_EQ(game->values<PowerBar>().Power, 90);
    EXPECT_FALSE(pickup->destroy_pending());

    m->on_trigger_enter(hero_body(""));
    // The pick-up adds its 25 without a limit, 90 + 25 = 115. The value stays above 100 until a
    // gauge updates.
    EXPECT_EQ(game->values<PowerBar>().Power, 115);
    EXPECT_TRUE(pickup->destroy_pending());

    Object* gauge = object("ManaBar");
    add<Image>(gauge);
    auto* bar = add<PowerBar>(gauge);
    bar->powerthBar = gauge->get<Image>();
    // Called directly rather than through a frame, so the drop from 115 to 100 can only come from
    // this update.
    bar->update();
    EXPECT_EQ(game->values<PowerBar>().Power, 100);
}

// ---------------------------------------------------------------- motions

// How far the object has turned about the vertical axis, 0..360: its right side swings into depth.
float yaw(const Object& o) {
    Vec3 r = o.right();
    float deg = std::atan2(-r.z, r.x) * 180 / 3.14159265f;
    return deg < 0 ? deg + 360 : deg;
}

TEST_F(SceneryTest, SpinnersTurnOnceASecondAboutTheVerticalAxis) {
    // Each entry adds one component type, so the same check runs on both. Flash is here as well as
    // among the pick-ups because it also turns its object.
    const std::function<void(SceneryTest&, Object*)> spinners[] = {
        [](SceneryTest& t, Object* o) { t.add<Flash>(o); },
        [](SceneryTest& t, Object* o) { t.add<y_Rotation>(o); },
    };
    for (auto& make : spinners) {
        game->reset();
        Object* o = object("Spinner");
        make(*this, o);
        frames(1, 0.125f);  // the first frame starts it
        float before = yaw(*o);
        // Two frames of 0.125 s make 0.25 s, which is 90 degrees at one turn a second.
        frames(2, 0.125f);  // a quarter turn
        // Adding 360 before the remainder keeps the difference positive when the angle wraps: from
        // 300 to 30 gives 30 - 300 + 360 = 90.
        EXPECT_NEAR(std::fmod(yaw(*o) - before + 360, 360.0f), 90, 0.01);
        EXPECT_EQ(o->position(), Vec3());
    }
}

TEST_F(SceneryTest, DrifterMovesItsObjectBySpeedPerSecond) {
    Object* cloud = object("Cloud");
    cloud->set_position({1, 5, 0});
    // The component sits on another object, so the test also shows that it moves the one it refers
    // to and not its own.
    auto* m = add<X_move>(object("Wind"));
    m->thisGM = cloud;
    m->speedX = 2;
    m->speedY = -1;
    // Four frames of 0.25 s make one second, so x goes from 1 to 3 and y from 5 to 4. The first
    // frame has to count as well.
    frames(4, 0.25f);
    EXPECT_NEAR(cloud->position().x, 3, 1e-5);
    EXPECT_NEAR(cloud->position().y, 4, 1e-5);
    EXPECT_EQ(cloud->position().z, 0);
}

TEST_F(SceneryTest, ClickGrowsByOneOnEveryAxis) {
    Object* o = object("Mushroom");
    // The unequal y tells adding from multiplying: two clicks take 1 to 3 and 2 to 4.
    o->set_local_scale({1, 2, 1});
    add<Increasing>(o);
    frames(1);
    game->pointer_down(o);
    game->pointer_up(o);
    game->pointer_down(o);
    game->pointer_up(o);
    EXPECT_EQ(o->local_scale(), Vec3(3, 4, 3));
}

// The pulse at a physics step of 0.02 s and the default growth of 0.1 a step: whatever the timer
// starts at (exactly 1, between the halves, below 0), each cycle grows for about one second,
// shrinks by as many steps and lands on its starting scale, never growing past one second's steps.
TEST_F(SceneryTest, PulseReturnsToItsStartEveryCycleAndStaysWithinOneSecondsGrowth) {
    const float starts[] = {0, 1, 1.5f, -0.3f, 0.99f};
    for (float start : starts) {
        game->reset();
        Object* o = object("Mushroom");
        o->set_local_scale({2, 2, 1});
        auto* pulse = add<ScaleAnim>(object("Pulse"));
        pulse->thisObject = o;
        pulse->timer = start;
        float peak = 0;
        int cycles_back = 0;
        int first_back = -1;
        Vec3 last = o->local_scale();
        for (int step = 1; step <= 600; ++step) {  // twelve seconds of steps
            frames(1, 0.02f);
            Vec3 s = o->local_scale();
            peak = std::max(peak, s.x);
            EXPECT_EQ(s.z, 1) << start;
            EXPECT_EQ(s.x, s.y) << start;
            // Counts only the step that arrives at the starting scale, not further steps spent
            // resting there. The comparison is exact, so a pulse that drifted by a rounding error
            // would not count.
            if (s == Vec3(2, 2, 1) && !(last == s)) {
                ++cycles_back;
                if (first_back < 0) first_back = step;
            }
            last = s;
        }
        EXPECT_NEAR(peak, 2 + 5, 0.11) << start;  // 50 steps of 0.1, or 51 where rounding falls so
        // 600 steps at roughly 100 a cycle give about six returns. The bounds of 5 and 7 leave
        // room for the different starting timers.
        EXPECT_GE(cycles_back, 5) << start;      // about two seconds a cycle, and it never stalls
        EXPECT_LE(cycles_back, 7) << start;
        EXPECT_GT(first_back, 0) << start;
    }
}

TEST_F(SceneryTest, PulseShrinksForAsManyStepsAsItGrew) {
    Object* o = object("Mushroom");
    auto* pulse = add<ScaleAnim>(object("Pulse"));
    pulse->thisObject = o;
    int grew = 0;
    int shrank = 0;
    Vec3 before = o->local_scale();
    // Stops at the first exact return to scale 1 after shrinking has begun, so one cycle is
    // counted. The limit of 300 steps ends the loop if that return never comes.
    for (int step = 0; step < 300 && !(shrank > 0 && o->local_scale() == Vec3(1, 1, 1)); ++step) {
        frames(1, 0.02f);
        float now = o->local_scale().x;
        // A step that leaves the scale unchanged counts as neither growing nor shrinking.
        if (now > before.x) ++grew;
        if (now < before.x) ++shrank;
        before = o->local_scale();
    }
    EXPECT_GE(grew, 50);  // one second of steps, give or take the rounding of the timer
    EXPECT_LE(grew, 51);
    EXPECT_EQ(shrank, grew);
    EXPECT_EQ(o->local_scale(), Vec3(1, 1, 1));
    EXPECT_EQ(pulse->timer, 0);
}

// ---------------------------------------------------------------- plants

Animator* plant_animator(SceneryTest& t, Object* o) {
    auto* a = t.add<Animator>(o);
    a->controller = t.animation({{"parameters",
                                  {{{"name", "Behind"}, {"type", "bool"}}, {{"name", "move"}, {"type", "trigger"}}}},
                                 {"states", {{{"name", "Still"}}}}});
    return a;
}

TEST_F(SceneryTest, TreeHoldsItsBoolWhileTheHeroIsInside) {
    Object* tree = object("Tree");
    auto* a = plant_animator(*this, tree);
    auto* t = add<Tree_opcity>(tree);
    t->anim = a;
    t->NameOfBool = "Behind";
    t->on_trigger_enter(toucher("Enemy", false, "Wolf"));
    EXPECT_FALSE(a->get_bool("Behind"));
    t->on_trigger_enter(toucher("Player", false, "Hero"));
    EXPECT_TRUE(a->get_bool("Behind"));
    t->on_trigger_exit(toucher("Enemy", false, "Wolf2"));
    EXPECT_TRUE(a->get_bool("Behind"));
    // A different collider from the one that entered, yet it clears the bool: the tag decides, not
    // the identity of the collider.
    t->on_trigger_exit(toucher("Player", false, "Hero2"));
    EXPECT_FALSE(a->get_bool("Behind"));
}

TEST_F(SceneryTest, GrassSwaysOnItsOwnAnimationForTheHeroTag) {
    Object* grass = object("Grass");
    auto* a = plant_animator(*this, grass);
    auto* g = add<Grass>(grass);
    frames(1);  // it finds its animation when it starts
    g->on_trigger_enter(toucher("Enemy", false, "Wolf"));
    EXPECT_FALSE(a->get_trigger("move"));
    g->on_trigger_enter(toucher("Player", false, "Hero"));
    // Read before another frame runs, so this sees the trigger just as the handler left it.
    EXPECT_TRUE(a->get_trigger("move"));
}

}  // namespace
}  // namespace saga
