/*
 * Runs Ladder, LadderClimbed and LadderAdditionalHandler against one hero by calling their trigger
 * hooks, button methods and update directly. The three share state: Ladder and the two area
 * components read or write the flags on the ivor component (OnLadder, climbedOnTop, ClimbUp,
 * ClimbDown) and the two bools of one animator. A step turns flags and held keys into the hero's
 * velocity and gravity. The tests read back flags, animator bools, panel and icon, and tell the
 * branches of a step apart by the line each one logs.
 */
#include "hero/ladder.h"

#include "platform/animator.h"
#include "support/gameplay_fixture.h"

namespace saga {
namespace {

// A ladder wired to a hero, its panel and its icon, with the hero's two ladder parameters. The
// hooks are called directly, in place of the physics contacts.
struct LadderTest : GameplayFixture {
    // The parameter names must be spelled exactly as the ladder code writes them. An animator
    // ignores a name it does not know and only logs a line, so correcting "Lodder" here alone
    // would leave both bools missing and the look checks failing.
    LadderTest() {
        Object* h = object("Ivor", "Player");
        body = add<RigidBody>(h);
        hero_box = add<BoxCollider>(h);
        anim = add<Animator>(h);
        anim->controller = animation({{"parameters",
                                       {{{"name", "MoveOnLodder"}, {"type", "bool"}},
                                        {{"name", "StayOnLodder"}, {"type", "bool"}}}},
                                      {"states", {{{"name", "Idle"}}}}});
        hero = add<ivor>(h);
        crate = add<BoxCollider>(object("Crate"));

        ladder = add<Ladder>(object("Ladder"));
        ladder->speed = 3;
        ladder->rb = body;
        ladder->IvorAnim = anim;
        ladder->ClimbPnael = object("ClimbPanel");
        ladder->ClimbIcon = object("ClimbIcon");
        ladder->Ivor = hero;
        // Panel and icon start hidden, so finding one active later shows that the ladder turned it
        // on.
        ladder->ClimbPnael->set_active(false);
        ladder->ClimbIcon->set_active(false);
    }
    // A key counts as held as soon as it is pressed here. No frame has to run before a hook can
    // see it.
    void key(const std::string& k, bool down) {
        if (down) game->input().key_down(k);
        else game->input().key_up(k);
    }

    RigidBody* body = nullptr;
    BoxCollider* hero_box = nullptr;
    BoxCollider* crate = nullptr;
    Animator* anim = nullptr;
    ivor* hero = nullptr;
    Ladder* ladder = nullptr;
};

// With speed 3, climbing up gives velocity (0, 3) and sets gravity to 0, while climbing down gives
// (0, -3) and leaves gravity alone. Up wins when both buttons are held. On the ladder or in the
// top area without input the hero stops at (0, 0). With neither flag set the body is left
// untouched, even with W or S held, and only the icon and nearLadder change.
TEST_F(LadderTest, ClimbStepFollowsTheFlagsAndKeys) {
    const struct {
        const char* what;
        bool on_ladder, on_top, up, down;
        const char* key;
        Vec2 velocity;
        float gravity;
        const char* line;
    } cases[] = {
        {"near, W held", false, false, false, false, "w", {4, -1}, 2, "First IF"},
        {"near, S held", false, false, false, false, "s", {4, -1}, 2, "First IF"},
        {"taken, no input", true, false, false, false, nullptr, {0, 0}, 2, " ELSE"},
        {"taken, W", true, false, false, false, "w", {0, 3}, 0, "Ivor.ClimbUp == true"},
        {"taken, up button", true, false, true, false, nullptr, {0, 3}, 0, "Ivor.ClimbUp == true"},
        {"taken, both buttons", true, false, true, true, nullptr, {0, 3}, 0, "Ivor.ClimbUp == true"},
        {"taken, down button", true, false, false, true, nullptr, {0, -3}, 2, " Ivor.ClimbDown == true"},
        {"top area, S", false, true, false, false, "s", {0, -3}, 2, " Ivor.ClimbDown == true"},
        {"top area, no input", false, true, false, false, nullptr, {0, 0}, 2, " ELSE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hero->OnLadder = c.on_ladder;
        hero->climbedOnTop = c.on_top;
        hero->ClimbUp = c.up;
        hero->ClimbDown = c.down;
        // Gravity 2 and velocity (4, -1) are values that no branch writes, so a row expecting them
        // proves the step left them alone. They are set again for each row because the row before
        // may have changed them.
        body->set_gravity_scale(2);
        body->set_velocity({4, -1});
        ladder->ClimbIcon->set_active(false);
        ladder->nearLadder = false;
        if (c.key) key(c.key, true);
        log.mark();
        ladder->on_trigger_stay(*hero_box);
        // The key is released before the checks, so that it is not still held in the next row.
        if (c.key) key(c.key, false);
        EXPECT_EQ(body->velocity(), c.velocity);
        EXPECT_FLOAT_EQ(body->gravity_scale(), c.gravity);
        EXPECT_EQ(log.count_since_mark(c.line), 1);
        bool near = !c.on_ladder && !c.on_top;
        EXPECT_EQ(ladder->ClimbIcon->active_self(), near);
        EXPECT_EQ(ladder->nearLadder, near);
    }
}

// The crate neither sets nearLadder nor makes update run the step. Once the hero has stayed,
// update runs it too: one line from the hook and one from each of the two updates make 3.
TEST_F(LadderTest, OnlyTheHeroStayingRunsTheStepButTheFrameDoesOnceNear) {
    ladder->on_trigger_stay(*crate);
    EXPECT_FALSE(ladder->nearLadder);
    ladder->update();
    EXPECT_EQ(count("First IF"), 0);

    ladder->on_trigger_stay(*hero_box);
    ladder->update();
    ladder->update();
    EXPECT_EQ(count("First IF"), 3);
}

TEST_F(LadderTest, ButtonsSetTheFlagsAndTheClimbingLook) {
    ladder->ClimbIcon->set_active(true);
    ladder->TakeLadder();
    EXPECT_TRUE(hero->OnLadder);
    EXPECT_TRUE(anim->get_bool("StayOnLodder"));
    EXPECT_FALSE(anim->get_bool("MoveOnLodder"));
    EXPECT_TRUE(ladder->ClimbPnael->active_self());
    EXPECT_FALSE(ladder->ClimbIcon->active_self());

    // The rows form one sequence, each starting from the flags the last one left. In the fourth,
    // up is pressed while down is held, so both flags are set. The fifth releases up: ClimbDown
    // stays set, yet the look goes back to hanging, because either release clears the moving bool.
    const struct {
        void (Ladder::*op)();
        bool up, down, moving;
    } steps[] = {{&Ladder::ON_UP_button, true, false, true},   {&Ladder::OFF_UP_button, false, false, false},
                 {&Ladder::ON_DOWN_button, false, true, true}, {&Ladder::ON_UP_button, true, true, true},
                 {&Ladder::OFF_UP_button, false, true, false}, {&Ladder::OFF_DOWN_button, false, false, false}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        (ladder->*steps[i].op)();
        EXPECT_EQ(hero->ClimbUp, steps[i].up);
        EXPECT_EQ(hero->ClimbDown, steps[i].down);
        EXPECT_EQ(anim->get_bool("MoveOnLodder"), steps[i].moving);
        EXPECT_EQ(anim->get_bool("StayOnLodder"), !steps[i].moving);
        EXPECT_TRUE(ladder->ClimbPnael->active_self());
    }
}

TEST_F(LadderTest, OnlyTheHeroLeavingTheAreaEndsClimbing) {
    // Gravity ends at 1 whether it was 0 or 3 before, so leaving sets a fixed value and does not
    // restore an earlier one. Each pass takes the ladder and presses down again, giving the exit
    // something to clear.
    for (float before : {0.0f, 3.0f}) {
        ladder->TakeLadder();
        ladder->ON_DOWN_button();
        ladder->ClimbIcon->set_active(true);
        ladder->nearLadder = true;
        body->set_gravity_scale(before);
        ladder->on_trigger_exit(*crate);  // not the hero: the climb goes on
        EXPECT_TRUE(ladder->nearLadder);
        EXPECT_TRUE(hero->ClimbDown);
        ladder->on_trigger_exit(*hero_box);
        EXPECT_FALSE(ladder->nearLadder);
        EXPECT_FLOAT_EQ(body->gravity_scale(), 1);
        EXPECT_FALSE(ladder->ClimbPnael->active_self());
        EXPECT_FALSE(ladder->ClimbIcon->active_self());
        EXPECT_FALSE(anim->get_bool("MoveOnLodder"));
        EXPECT_FALSE(anim->get_bool("StayOnLodder"));
        EXPECT_FALSE(hero->OnLadder);
        EXPECT_FALSE(hero->ClimbDown);  // the next ladder taken does not slide the hero down
        EXPECT_FALSE(hero->ClimbUp);
    }
}

// Entering and leaving the top area only switches climbedOnTop, which the climb step accepts in
// place of OnLadder. The crate changes it in neither direction.
TEST_F(LadderTest, TopAreaLetsTheHeroClimbWithoutTakingTheLadder) {
    auto* top = add<LadderClimbed>(object("Top"));
    top->Ivor = hero;
    top->on_trigger_enter(*crate);
    EXPECT_FALSE(hero->climbedOnTop);
    top->on_trigger_enter(*hero_box);
    EXPECT_TRUE(hero->climbedOnTop);
    top->on_trigger_exit(*crate);
    EXPECT_TRUE(hero->climbedOnTop);
    top->on_trigger_exit(*hero_box);
    EXPECT_FALSE(hero->climbedOnTop);
}

TEST_F(LadderTest, AdditionalAreasShowHangingOnlyWithoutAClimbButton) {
    auto* rung = add<LadderAdditionalHandler>(object("Rung"));
    rung->IvorAnim = anim;
    rung->Ivor = hero;
    rung->on_trigger_enter(*crate);
    EXPECT_FALSE(anim->get_bool("StayOnLodder"));
    rung->on_trigger_enter(*hero_box);
    EXPECT_TRUE(anim->get_bool("StayOnLodder"));
    rung->on_trigger_exit(*hero_box);
    EXPECT_FALSE(anim->get_bool("StayOnLodder"));

    for (bool up : {true, false}) {
        hero->ClimbUp = up;
        hero->ClimbDown = !up;
        rung->on_trigger_enter(*hero_box);
        EXPECT_FALSE(anim->get_bool("StayOnLodder"));
        // Set by hand, so that an exit which cleared the bool despite the climb flag would be
        // noticed. It is cleared again below to give the second pass the same start.
        anim->set_bool("StayOnLodder", true);
        rung->on_trigger_exit(*hero_box);
        EXPECT_TRUE(anim->get_bool("StayOnLodder"));
        anim->set_bool("StayOnLodder", false);
    }
}

}  // namespace
}  // namespace saga
