#include <functional>

#include "boss_fixture.h"
#include "platform/animator.h"

namespace saga {
namespace {

// A trap ends the warrior, Ratatosk and the guardian at once, whatever their health: their death
// effect once, their loot once, and removal after their fixed delay.
struct Trapped : BossFixture {};

TEST_F(Trapped, ATrapEndsEachOfThemAtAnyHealth) {
    struct Case {
        const char* who;
        std::function<Behaviour*(Trapped&, Object* hero)> make;
        const char* effect;
        int loot;
        float removal;
    };
    Case cases[] = {
        {"warrior", [](Trapped& f, Object* h) { return f.warrior(h); }, "BlackExplore", 1, 0.5f},
        {"Ratatosk", [](Trapped& f, Object* h) { return f.ratatosk(h); }, "BlackExplore", 1, 0.5f},
        {"guardian", [](Trapped& f, Object*) { return f.guardian(); }, "GuardianDust", 0, 0.02f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.who);
        game->reset();
        Object* hero = at("Ivor", {40, 0, 0}, "Player");
        Behaviour* boss = c.make(*this, hero);
        ObjectRef body = &boss->object();
        step_frame();
        Collider& trap = this->trap();
        boss->on_trigger_enter(trap);
        boss->on_trigger_enter(trap);
        EXPECT_EQ(spawned(c.effect), 1);
        EXPECT_EQ(spawned("Coin"), c.loot);
        if (c.loot) {
            EXPECT_TRUE(body->get<Animator>()->get_trigger("Dead"));
        }
        EXPECT_NEAR(removal_time(body, 0.02f), c.removal, 0.03f);
    }
}

}  // namespace
}  // namespace saga
