/*
 * Hits barrels, bushes, spear walls and magic walls with tagged colliders and checks when they
 * break, what they drop and when they go. Small builders wire one component each, with prefabs
 * whose copies are counted to see what was spawned. Several objects wait for a delay before they
 * go, so the tests also touch them during that wait. Where start() is needed without running a
 * frame, it is called by hand.
 */
#include "common/skills.h"
#include "progress/game_master.h"
#include "world/destructibles.h"
#include "world/walls.h"
#include "world/mechanism_fixture.h"

namespace saga {
namespace {

struct DestructiblesTest : MechanismFixture {
    Barrel* barrel(int lives) {
        Object* o = object("Barrel");
        o->set_position({2, 1, 0});
        auto* b = add<Barrel>(o);
        b->Lives = lives;
        b->ThisBarrel = o;
        b->timeToDestroy = 0.5f;
        b->Part = prefab("Chips");
        b->Bonus = prefab("Bonus");
        b->start();
        return b;
    }
};

// ---------------------------------------------------------------- barrels

TEST_F(DestructiblesTest, ABarrelBreaksOnTheSwordHitAfterItsLivesAndDropsOneBonus) {
    // `Lives` counts the hits a barrel survives, so 0 breaks on the first. With 2, two hits leave
    // two chips and no bonus; the third breaks it, for three chips and one bonus.
    for (int lives : {0, 1, 2}) {
        game->reset();
        Barrel* b = barrel(lives);
        Collider& sword = toucher("Sword");
        b->on_trigger_enter(toucher("Player"));
        b->on_trigger_enter(toucher("Arrow"));
        for (int hit = 0; hit < lives; ++hit) b->on_trigger_enter(sword);
        EXPECT_FALSE(b->object().destroy_pending()) << lives;
        EXPECT_EQ(copies("Chips"), lives) << lives;
        EXPECT_EQ(copies("Bonus"), 0) << lives;
        b->on_trigger_enter(sword);  // the (lives + 1)-th
        EXPECT_TRUE(b->object().destroy_pending()) << lives;
        EXPECT_EQ(copies("Chips"), lives + 1) << lives;
        EXPECT_EQ(copies("Bonus"), 1) << lives;
    }
}

TEST_F(DestructiblesTest, ATrapBreaksAnIntactBarrelAtOnce) {
    Barrel* b = barrel(5);
    b->on_trigger_enter(toucher("Trap"));
    EXPECT_TRUE(b->object().destroy_pending());
    EXPECT_EQ(copies("Bonus"), 1);
    // The trap goes past the count of lives instead of using it up, so the 5 is untouched.
    EXPECT_EQ(b->Lives, 5);
}

TEST_F(DestructiblesTest, ABrokenBarrelDropsNoMoreWhileItWaitsToGo) {
    Barrel* b = barrel(0);
    b->on_trigger_enter(toucher("Sword"));
    b->on_trigger_enter(toucher("Sword"));
    b->on_trigger_enter(toucher("Trap"));
    EXPECT_EQ(copies("Bonus"), 1);
    EXPECT_EQ(copies("Chips"), 1);
    // 0.4 s of the 0.5 s delay pass here, so the barrel is still waiting; ten more frames bring it
    // to 0.6 s.
    frames(20, 0.02f);
    EXPECT_FALSE(b->object().dying());
    frames(10, 0.02f);  // gone after its delay
    EXPECT_EQ(game->find_path("Barrel"), nullptr);
    EXPECT_EQ(copies("Bonus"), 1);
}

TEST_F(DestructiblesTest, ABarrelTakesItsOwnBodyAndSoundWhenItStarts) {
    Object* o = object("Barrel");
    auto* rb = add<RigidBody>(o);
    auto* s = add<SoundSource>(o);
    auto* b = add<Barrel>(o);
    b->start();
    EXPECT_EQ(b->rb.get(), rb);
    EXPECT_EQ(b->AudioS.get(), s);
}

// ---------------------------------------------------------------- bushes and attack triggers

TEST_F(DestructiblesTest, ABushIsCutOnceByTheSword) {
    Object* o = object("Bush");
    o->set_position({4, 0, 0});
    auto* b = add<DestructibleBush>(o);
    b->Effect = prefab("Leaves");
    for (const char* other : {"Player", "Arrow", "Trap"}) b->on_trigger_enter(toucher(other));
    EXPECT_FALSE(o->destroy_pending());
    b->on_trigger_enter(toucher("Sword"));
    // The second cut comes while the bush still waits to go, and must not spawn leaves again.
    b->on_trigger_enter(toucher("Sword"));
    EXPECT_EQ(copies("Leaves"), 1);
    // Four frames make 0.08 s, just short of the delay, and two more make 0.12 s, just past it.
    frames(4, 0.02f);
    EXPECT_NE(game->find_path("Bush"), nullptr);
    frames(2, 0.02f);  // a tenth of a second later
    EXPECT_EQ(game->find_path("Bush"), nullptr);
}

TEST_F(DestructiblesTest, ASwordHitOnAnAttackTriggerRemovesItsObject) {
    auto* d = add<Destroy_by_Attack>(object("Hitbox"));
    // The object removed is the one wired in, which need not be the one that carries the trigger.
    Object* rock = object("Rock");
    d->DestryThis = rock;
    d->on_trigger_enter(toucher("Player"));
    EXPECT_FALSE(rock->destroy_pending());
    d->on_trigger_enter(toucher("Sword"));
    EXPECT_TRUE(rock->destroy_pending());
}

// ---------------------------------------------------------------- spear walls

struct SpearWallTest : DestructiblesTest {
    WhallToDestroy* wall() {
        auto* w = add<WhallToDestroy>(object("SpearWall"));
        w->ParticalsEffect = prefab("Debris");
        // The position has two coordinates; debris is expected at this point with z at 0.
        w->ParticalPosition = {7, 3};
        return w;
    }
};

TEST_F(SpearWallTest, AWallGoesOneSecondAfterItsThirdSpearWithDebrisForEachFrameOfHits) {
    WhallToDestroy* w = wall();
    EXPECT_EQ(w->Lives, 3);
    // The sword does not count. The first arrow takes Lives from 3 to 2, and the two below take it
    // to 0.
    w->on_trigger_enter(toucher("Sword"));
    w->on_trigger_enter(toucher("Arrow"));
    frames(1);
    EXPECT_EQ(copies("Debris"), 1);
    w->on_trigger_enter(toucher("Arrow"));
    // Debris follows frames rather than hits: three arrows over two frames leave two copies, not
    // three.
    w->on_trigger_enter(toucher("Arrow"));  // two in one frame: one debris
    frames(1);
    EXPECT_EQ(w->Lives, 0);
    EXPECT_EQ(copies("Debris"), 2);
    for (auto& o : game->objects())
        if (o->name == "Debris" && o->active_self()) {
            EXPECT_EQ(o->position(), Vec3(7, 3, 0));
        }
    // The wall has no lives left but is still standing, so another hit must go on making debris.
    w->on_trigger_enter(toucher("Arrow"));  // a fourth within the second
    frames(1);
    EXPECT_EQ(copies("Debris"), 3);
    // With the two single frames since the third arrow this makes 57 frames of 1/60 s, or 0.95 s.
    // Five more make 62, about 1.03 s, past the one-second delay.
    frames(55);
    EXPECT_NE(game->find_path("SpearWall"), nullptr);
    frames(5);
    EXPECT_EQ(game->find_path("SpearWall"), nullptr);
}

// ---------------------------------------------------------------- magic walls

struct MagicWallTest : DestructiblesTest {
    DestructibleWall* wall() {
        auto* w = add<DestructibleWall>(object("MagicWallGate"));
        w->anim = animator("MagicAnim", {{"On", "trigger"}});
        w->wallCollider = object("WallCollider");
        return w;
    }
};

TEST_F(MagicWallTest, AMagicWallOpensOnlyForTheThirdSkillAndAMagicWallContact) {
    struct Case {
        bool flag;
        int saved_id;
        const char* tag;
        bool opens;
    };
    // Either the flag of this run or the saved id is enough to open the wall, but neither helps
    // against a contact with another tag.
    const Case cases[] = {
        {false, 0, "MagicWall", false}, {true, 0, "MagicWall", true}, {false, 1, "MagicWall", true},
        {true, 1, "Player", false},     {true, 1, "Arrow", false},
    };
    for (const Case& c : cases) {
        game->reset();
        // Set after the reset, so the flag lands in the game that this case uses.
        game->values<SkillFlags>().skill_3 = c.flag;
        add<GameMaster>(object("GM", "GM"))->skill_Id_3 = c.saved_id;
        DestructibleWall* w = wall();
        w->start();
        w->on_trigger_enter(toucher(c.tag));
        EXPECT_EQ(w->wallCollider->destroy_pending(), c.opens) << c.flag << c.saved_id << c.tag;
        EXPECT_EQ(w->anim->get_trigger("On"), c.opens) << c.flag << c.saved_id << c.tag;
    }
}

TEST_F(MagicWallTest, AMagicWallOpensOnceAndASecondContactLeavesItBe) {
    // With neither the flag nor a saved id set, the first contact must do nothing and must not use
    // up the one opening.
    add<GameMaster>(object("GM", "GM"));
    DestructibleWall* w = wall();
    w->start();
    w->on_trigger_enter(toucher("MagicWall"));
    EXPECT_FALSE(w->wallCollider->destroy_pending());
    game->values<SkillFlags>().skill_3 = true;  // bought in this run
    w->on_trigger_enter(toucher("MagicWall"));
    EXPECT_TRUE(w->anim->get_trigger("On"));
    // The collider's removal takes effect with this frame, so the reference is empty for the third
    // contact.
    frames(1);
    EXPECT_FALSE(w->wallCollider);
    // Cleared by hand, because a trigger left set by the opening would hide whether the third
    // contact fires it again.
    w->anim->reset_trigger("On");
    EXPECT_NO_THROW(w->on_trigger_enter(toucher("MagicWall")));  // the wall is gone already
    EXPECT_FALSE(w->anim->get_trigger("On"));
}

}  // namespace
}  // namespace saga
