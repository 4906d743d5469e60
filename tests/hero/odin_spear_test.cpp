#include "common/skills.h"
#include "progress/game_master.h"
#include "hero/odin_spear.h"

#include "economy/skill_handler.h"
#include "support/gameplay_fixture.h"
#include "hero/gauges.h"

namespace saga {
namespace {

using SpearKitTest = GameplayFixture;

TEST_F(SpearKitTest, CoverShowsWhileManaIsShortOfOneOdinsSpear) {
    Object* cover = object("Cover");
    auto* off = add<SpearOff>(object("SpearOff"));
    off->SpearUIBtn = cover;
    const struct {
        float mana;
        bool shown;
    } cases[] = {{-5, true}, {0, true}, {24, true}, {24.5f, false}, {25, false}, {100, false}};
    for (auto c : cases) {
        game->values<PowerBar>().Power = c.mana;
        game->frame(0.02f);
        EXPECT_EQ(cover->active_self(), c.shown) << "mana " << c.mana;
    }
}

TEST_F(SpearKitTest, OdinsSpearFliesOnOneImpulseAlongTheWorldX) {
    Object* o = object("Spear");
    o->rotate({0, 0, 90});  // the impulse ignores the spear's own orientation
    auto* rb = add<RigidBody>(o);
    rb->set_gravity_scale(0);
    rb->set_mass(0.25f);
    add<BoxCollider>(o)->set_trigger(true);
    auto* s = add<SpearOfOdin>(o);
    s->speed = -3;
    frames(3, 0.02f);
    EXPECT_EQ(s->rb.get(), rb);
    EXPECT_FLOAT_EQ(rb->velocity().x, -12);
    EXPECT_FLOAT_EQ(rb->velocity().y, 0);
}

// Without a spawn source the platform is only looked for, so this checks the rule's gates: the
// wall tag, the skill (class-wide or on the hub) and the re-arm countdown.
TEST_F(SpearKitTest, PlatformRuleNeedsTheSkillTheWallAndAnArmedTimer) {
    auto* gm = add<GameMaster>(object("GameMaster", "GM"));
    Object* spear = object("Spear");
    auto* p = add<SpearPlatform>(spear);
    p->time = 0.5f;
    p->timer = 3;  // start sets it to 0
    game->frame(0.02f);
    EXPECT_EQ(p->gm.get(), gm);
    EXPECT_FLOAT_EQ(p->timer, 0);

    auto* wall = add<BoxCollider>(object("Wall", "SpearWall"));
    auto* rock = add<BoxCollider>(object("Rock", "Ground"));

    p->on_trigger_enter(*wall);  // no skill
    EXPECT_FLOAT_EQ(p->timer, 0);
    EXPECT_FALSE(spear->destroy_pending());

    game->values<SkillFlags>().skill_5 = true;
    p->on_trigger_enter(*rock);  // not a spear wall
    EXPECT_FLOAT_EQ(p->timer, 0);

    p->timer = 0.1f;  // still re-arming
    p->on_trigger_enter(*wall);
    EXPECT_FLOAT_EQ(p->timer, 0.1f);
    EXPECT_FALSE(spear->destroy_pending());

    game->frame(0.15f);  // counts down past 0
    EXPECT_FLOAT_EQ(p->timer, -0.05f);
    p->on_trigger_enter(*wall);
    EXPECT_FLOAT_EQ(p->timer, 0.45f);  // the re-arm time is added, not set
    EXPECT_TRUE(spear->destroy_pending());
    EXPECT_EQ(count("Spawn of a missing template '' ignored"), 1);

    // The hub's id counts as the skill too.
    game->values<SkillFlags>().skill_5 = false;
    gm->skill_Id_5 = 1;
    Object* second = object("Spear2");
    auto* q = add<SpearPlatform>(second);
    game->frame(0.02f);
    q->on_trigger_enter(*wall);
    EXPECT_TRUE(second->destroy_pending());
}

}  // namespace
}  // namespace saga
