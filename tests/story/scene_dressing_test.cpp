/*
 * Sends the hero and an enemy into scene triggers and checks which objects are switched on or off,
 * then runs a walking dwarf through physics frames. The trigger tests call the handlers directly
 * and need no frames; the dwarf tests depend on them, since his speed is applied while the game
 * runs.
 */
#include "story/scene_dressing.h"

#include "story/story_fixture.h"

namespace saga {
namespace {

using DressingTest = StoryFixture;

TEST_F(DressingTest, TheElvenCityIntroPlaysOncePerVisit) {
    auto* intro = add<IntroElvenCity>(object("Intro"));
    intro->sounds = made("Music", false);
    intro->text = made("Caption", false);
    intro->on_trigger_enter(*enemy);
    EXPECT_FALSE(intro->sounds->active_self());
    intro->on_trigger_enter(*hero);
    EXPECT_TRUE(intro->sounds->active_self());
    EXPECT_TRUE(intro->text->active_self());
    EXPECT_TRUE(intro->Activated);
    intro->text->set_active(false);  // the caption fades out
    // A second showing would switch the caption back on, which the next check would catch.
    intro->on_trigger_enter(*hero);
    EXPECT_FALSE(intro->text->active_self());
}

TEST_F(DressingTest, TheLongHouseShowsItsInsideWhileTheHeroIsIn) {
    auto* house = add<LongHouse>(object("House"));
    house->hideObject1 = object("Roof");
    house->hideExterior = object("Outside");
    house->ShowInterior = made("Inside", false);
    house->on_trigger_enter(*enemy);
    EXPECT_FALSE(house->ShowInterior->active_self());
    house->on_trigger_enter(*hero);
    EXPECT_TRUE(house->ShowInterior->active_self());
    EXPECT_FALSE(house->hideExterior->active_self());
    EXPECT_FALSE(house->hideObject1->active_self());
    house->on_trigger_exit(*enemy);
    EXPECT_TRUE(house->ShowInterior->active_self());
    house->on_trigger_exit(*hero);
    EXPECT_FALSE(house->ShowInterior->active_self());
    EXPECT_TRUE(house->hideExterior->active_self());
    EXPECT_TRUE(house->hideObject1->active_self());
}

TEST_F(DressingTest, TheSwartDwarfWalksAtHisSpeedAndStillFalls) {
    Object* o = object("Dwarf");
    auto* rb = add<RigidBody>(o);
    auto* dwarf = add<SwartDwarf>(o);
    dwarf->spped = 3;
    dwarf->move = -1;
    frames(10, 0.05f);
    EXPECT_EQ(dwarf->rb.get(), rb);
    // A move of -1 at speed 3 gives -3 along x. The downward speed shows that walking leaves the
    // fall to gravity.
    EXPECT_FLOAT_EQ(rb->velocity().x, -3);
    EXPECT_LT(rb->velocity().y, 0);
}

TEST_F(DressingTest, ADwarfWithoutABodyIsReportedOnceAndStandsStill) {
    Object* o = object("Dwarf");
    auto* dwarf = add<SwartDwarf>(o);
    dwarf->spped = 3;
    dwarf->move = 1;
    log.mark();
    frames(20, 0.05f);  // fifty physics steps
    // Every physics step finds the body missing, yet the report must not repeat with them.
    EXPECT_EQ(count("Missing reference: SwartDwarf.rb is not set on Dwarf (walking skipped)"), 1);
    EXPECT_EQ(o->position().x, 0);
}

}  // namespace
}  // namespace saga
