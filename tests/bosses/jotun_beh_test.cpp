/*
 * Places a JotunBeh warrior at the origin, moves the hero to chosen distances and runs frames to
 * see which attack, walk or idle pose results. Further tests strike the warrior with a sword
 * contact or set its health to 0 and follow its death. Each test starts from the objects made by
 * build().
 */
#include "bosses/jotun_beh.h"
#include "boss_fixture.h"

namespace saga {

namespace {

struct Warrior : BossFixture {
    Warrior() { build(); }
    // Has to be called again after game->reset(), so that hero and w point at the new objects. The
    // hero starts at 30, beyond the sight of 20, until a test moves him.
    void build() {
        hero = at("Ivor", {30, 0, 0}, "Player");
        w = warrior(hero);
        w->attackDistance = 16;
        w->NearAttackDistance = 3;
        w->visibleZone = 20;
    }
    // The attack pose shown, or "" for none.
    std::string attack() const {
        // Joins the names of all poses that are on, so two at once would read `Attack1Attack3` and
        // fail the comparison.
        std::string shown;
        for (const char* a : {"Attack1", "Attack2", "Attack3"})
            if (w->anim->get_bool(a)) shown += a;
        return shown;
    }
    Object* hero = nullptr;
    JotunBeh* w = nullptr;
};

TEST_F(Warrior, ItsThreeAttacksStartAtTheirExactEdges) {
    struct Case {
        float distance;
        bool came_close;  // the hero stood within the close range the frame before
        const char* attack;
        bool ready;
    };
    // At exactly 3 the earlier frame decides: a hero who was close still gets Attack2, one who was
    // not gets Attack3. The limit of 13 belongs to Attack3, and 16 itself is already out of range.
    for (Case c : {Case{2.99f, false, "Attack2", true}, Case{3, false, "Attack3", true}, Case{3, true, "Attack2", true},
                   Case{3.01f, true, "Attack3", true}, Case{13, false, "Attack3", true},
                   Case{13.01f, false, "Attack1", true}, Case{15.99f, false, "Attack1", true},
                   Case{16, false, "", false}, Case{16.01f, false, "", false}}) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << (c.came_close ? " from close by" : ""));
        game->reset();
        build();
        if (c.came_close) {
            hero->set_position({1, 0, 0});
            step_frame();
        }
        hero->set_position({c.distance, 0, 0});
        step_frame();
        EXPECT_EQ(attack(), c.attack);
        EXPECT_EQ(w->readyToAttack, c.ready);
        if (c.ready) {
            EXPECT_EQ(w->speed, 0);
            EXPECT_FALSE(w->anim->get_bool("Run"));
            EXPECT_EQ(w->object().position().x, 0) << "it stands to attack";
        }
    }
}

TEST_F(Warrior, AtExactlyItsSightItDoesNotWalkButStillTestsItsAttacks) {
    w->visibleZone = 10;
    w->attackDistance = 8;
    hero->set_position({10, 0, 0});
    frames(5);
    EXPECT_FALSE(w->playerDetected);
    EXPECT_TRUE(w->anim->get_bool("Idle"));
    EXPECT_EQ(w->object().position().x, 0);
    // Within 13 units the third attack is readied at every frame, and dropped again beyond the
    // first attack's range.
    EXPECT_EQ(count("Monster ready to attack!"), 5);
    EXPECT_FALSE(w->anim->get_bool("Attack3"));
    EXPECT_FALSE(w->readyToAttack);
}

TEST_F(Warrior, WalksTowardTheHeroAndTurnsOnce) {
    // 19 lies inside the sight of 20 but outside the attack range of 16, so the warrior walks. It
    // is made facing left, and a second turn would undo isFacedRight.
    hero->set_position({19, 0, 0});
    frames(10);
    EXPECT_TRUE(w->isFacedRight);
    EXPECT_GT(w->object().position().x, 0.5f);
    EXPECT_TRUE(w->anim->get_bool("Run"));
    EXPECT_EQ(count("Player detected - start moving"), 10);
}

TEST_F(Warrior, HoldsStillWhileItsAttackAnimationRuns) {
    hero->set_position({19, 0, 0});
    frames(3);
    w->monsterIsAttacking = true;
    float x = w->object().position().x;
    frames(1);
    EXPECT_EQ(w->object().position().x, x);
}

TEST_F(Warrior, ASwordBlowCostsTwentyAndBleeds) {
    w->on_trigger_enter(sword());
    EXPECT_EQ(w->health, 80);
    EXPECT_EQ(w->Hit->plays(), 1);
    EXPECT_EQ(spawned("Blood"), 1);
    EXPECT_EQ(count("Monster damaged!"), 1);
}

TEST_F(Warrior, DiesOfItsWoundsWithItsLootOnceAndGoesAfterItsDelay) {
    w->health = 0;
    // A reference instead of a raw pointer, because the body is removed while the test still
    // watches it.
    ObjectRef body = &w->object();
    long long before = game->physics_steps();
    frames(1);
    EXPECT_TRUE(w->anim->get_bool("Dead"));
    EXPECT_NEAR(removal_time(body, 0.02f), 2, 0.05f);
    // The dying code runs at every physics step until removal, as the log count shows, yet the
    // loot may drop only once.
    EXPECT_EQ(spawned("Coin"), 1);
    EXPECT_EQ(count("Monster destryed!"), game->physics_steps() - before);  // at every dying step
}

}  // namespace
}  // namespace saga
