/*
 * Checks the companion who follows the hero and the switch that shows her at a camp. FollowIvor
 * picks an animation state and a speed from the distance, and a frame moves her with the speed
 * left by the frame before. MoveValkaToCamp reads a stored number as the scene starts and shows
 * one of two objects, with only 1 meaning that she is at the camp. Loops over cases reset the game
 * for each row, and those for the camp also empty the store, which a reset leaves alone.
 */
#include <cmath>

#include "enemies/follow_ivor.h"
#include "enemies/move_valka_to_camp.h"
#include "enemy_fixture.h"

namespace saga {
namespace {

// The companion at the origin, sight radius 10, standing off at 2, walking at 1 unit a second.
struct Companion : EnemyFixture {
    // The target is left unset, because the follower finds the hero by its tag. The sight radius
    // is not set either and is the component's own default.
    FollowIvor* follower(float hero_x) {
        hero = at("Ivor", {hero_x, 0, 0}, "Player");
        Object* o = at("Valka", {0, 0, 0});
        animated(o);
        auto* f = add<FollowIvor>(o);
        f->thisObject = o;
        f->setSpeed = 1;
        f->stoppingDistance = 2;
        return f;
    }
    int state(FollowIvor* f) { return f->animator->get_integer("State"); }
    Object* hero = nullptr;
};

TEST_F(Companion, EachDistanceHasItsStateAndSpeed) {
    struct Case {
        float hero_x;
        // Speed at the start of the frame, which this frame's step uses.
        float speed_before;
        int state;  // Idle 0, Attack 1, Run 2
        float speed_after;
        bool moves;
    };
    // At 10 with speed 1 she still takes a step and only then gets speed 0, while at 5 with speed
    // 0 she stands and gets speed 1 for later. At exactly 2 she stands in spite of a speed of 0.5,
    // since a step needs more than the stopping distance.
    const Case cases[] = {
        {10, 1, 0, 0, true},     // at the sight radius: stands (after this frame's step) and idles
        {12, 0, 0, 0, false},    // beyond it
        {5, 0, 2, 1, false},     // within sight: runs from the next frame
        {5, 1, 2, 1, true},
        {2, 0.5f, 1, 0.5f, false},  // exactly at the stopping distance: speed kept, Attack shown
        {1, 0, 1, 1, false},     // closer: Attack wins over Run
        {-5, 1, 2, 1, true},     // the other side
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero at " << c.hero_x << " speed " << c.speed_before);
        game->reset();
        auto* f = follower(c.hero_x);
        f->speed = c.speed_before;
        game->frame(0.1f);
        EXPECT_EQ(state(f), c.state);
        EXPECT_FLOAT_EQ(f->speed, c.speed_after);
        EXPECT_EQ(f->object().position().x != 0, c.moves);
        // The distance is measured before the step: with the hero at 10 she moves by 0.1, yet 10
        // is still expected.
        EXPECT_FLOAT_EQ(f->Distance, std::abs(c.hero_x));
    }
}

TEST_F(Companion, FindsItsTargetByTagAndWalksUpToIt) {
    auto* f = follower(6);
    // Ten seconds at 1 unit a second would carry her past the hero at 6, so she has to stop by
    // herself 2 units short, at 4. The tolerance allows for one step of 0.1.
    frames(100, 0.1f);
    EXPECT_EQ(f->target.get(), hero);
    EXPECT_NEAR(f->object().position().x, 4, 0.11f);
    EXPECT_EQ(state(f), 1);
}

TEST_F(Companion, TheSceneCanSetTheStateDirectly) {
    auto* f = follower(50);
    game->frame(0.1f);
    // No frame runs between these calls, because it would choose the state from the distance
    // again.
    f->MonsterAttack();
    EXPECT_EQ(state(f), 1);
    f->mRun();
    EXPECT_EQ(state(f), 2);
    f->mIdle();
    EXPECT_EQ(state(f), 0);
}

struct Camp : EnemyFixture {
    MoveValkaToCamp* camp() {
        Object* o = at("Camp", {0, 0, 0});
        auto* c = add<MoveValkaToCamp>(o);
        c->hideThisCamp = at("Before", {0, 0, 0});
        c->ShowThisCamp = at("AtCamp", {0, 0, 0});
        return c;
    }
};

TEST_F(Camp, TheStoredFlagDecidesWhereSheStands) {
    struct Case {
        bool stored;
        int value;
        bool at_camp;
        const char* line;
    };
    // A missing key, 0 and 2 all leave her where she was. The row with 2 shows that the value is
    // compared with 1 and not merely tested for being nonzero.
    for (const auto& c : {Case{false, 0, false, "moveHer() ELSE HAS WORKED"}, Case{true, 1, true, "moveHer()"},
                          Case{true, 0, false, "moveHer() ELSE HAS WORKED"}, Case{true, 2, false, "moveHer() ELSE HAS WORKED"}}) {
        SCOPED_TRACE(testing::Message() << c.stored << " " << c.value);
        game->reset();
        // Without this a row would find the number stored by the row before.
        store->delete_all();
        if (c.stored) store->set_int("MoveValka", c.value);
        auto* m = camp();
        log.mark();
        game->frame(0.01f);
        EXPECT_EQ(m->hideThisCamp->active_self(), !c.at_camp);
        EXPECT_EQ(m->ShowThisCamp->active_self(), c.at_camp);
        EXPECT_EQ(count(c.line), 1);
    }
}

TEST_F(Camp, TheSaveActionStoresItsValueAndTheFlagFollowsIt) {
    for (int value : {1, 0}) {
        SCOPED_TRACE(value);
        game->reset();
        store->delete_all();
        auto* m = camp();
        game->frame(0.01f);
        // globalSave() stores this field, and moveToCamp must take the same value.
        m->hideOrNot = value;
        m->globalSave();
        EXPECT_EQ(store->get_int("MoveValka", -1), value);
        EXPECT_EQ(m->moveToCamp, value);
        EXPECT_TRUE(m->hideThisCamp->active_self());  // what is shown does not change
    }
}

// Nothing is stored, so the first frame shows the old place. The direct call then swaps both
// objects without another frame.
TEST_F(Camp, MovingHerShowsTheCampAtOnce) {
    auto* m = camp();
    game->frame(0.01f);
    log.mark();
    m->moveHer1();
    EXPECT_FALSE(m->hideThisCamp->active_self());
    EXPECT_TRUE(m->ShowThisCamp->active_self());
    EXPECT_EQ(count("moveHer1()"), 1);
}

}  // namespace
}  // namespace saga
