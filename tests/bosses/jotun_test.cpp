/*
 * Runs a Jotun for two frames and calls CamerShake directly, with its target, health bar and
 * camera animator wired by hand in the fixture.
 */
#include "bosses/jotun.h"
#include "boss_fixture.h"
#include "platform/preferences.h"

namespace saga {
namespace {

struct StridingGiant : BossFixture {
    StridingGiant() {
        hero = at("Ivor", {0, 3, 0}, "Player");
        Object* body = at("Giant", {-10, 0, 2});
        giant = add<Jotun>(body);
        giant->thisObject = body;
        giant->target = hero;
        giant->healthBar = bar();
        giant->health = 500;
        giant->CameraAnim = boss_animator(object("CameraRig"));
    }
    Object* hero = nullptr;
    Jotun* giant = nullptr;
};

TEST_F(StridingGiant, StepsItsSpeedEveryFrameWhateverTheFrameTime) {
    giant->Speed = -0.25f;
    game->frame(0.01f);
    game->frame(0.1f);
    EXPECT_EQ(giant->object().position(), Vec3(-10.5f, 0, 0));
    // The x gap is 10.25 after one step of 0.25 and the height gap is 3, so the second frame
    // measures before it steps. The giant's starting z of 2 does not enter.
    EXPECT_NEAR(giant->Distance, std::sqrt(10.25f * 10.25f + 9), 1e-4f);
    EXPECT_EQ(giant->healthBar->value, 500);
}

TEST_F(StridingGiant, ItsTreadShakesTheCameraUnlessThePlayerTurnedShakingOff) {
    giant->CamerShake();
    EXPECT_TRUE(giant->CameraAnim->get_trigger("Shake1"));
    giant->CameraAnim->reset_trigger("Shake1");
    game->values<Preferences>().camera_shake = false;
    giant->CamerShake();
    EXPECT_FALSE(giant->CameraAnim->get_trigger("Shake1"));
}

}  // namespace
}  // namespace saga
