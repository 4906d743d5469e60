/*
 * Runs the ghost and the small dragon through the same tests of shooting, approach, hits and
 * death, then checks where they differ in loot, bullets and turning. view() builds a flyer and
 * exposes its fields, while fresh() gives each round a new game with its own hero and target
 * point. Frames of one physics step keep the timing exact: a flyer moves in the step, and its
 * distance to the hero is measured afterwards in the same frame, so a moved hero affects the
 * approach one step late.
 */
#include "enemies/flyers.h"
#include "platform/animator.h"

#include <functional>
#include <string>
#include <vector>

#include "ranged_fixture.h"

namespace saga {
namespace {

// The ghost and the small dragon share their shape; each test runs on both through this view.
struct FlyerView {
    // Pointers into the live enemy, so a test can change a field and watch it change. They are
    // invalid after the enemy is removed or the game is reset, so a view is built after fresh()
    // and not kept across it.
    Behaviour* enemy;
    float* health;
    float* Timer;
    float* TimeA;
    float* attackDistance;
    float* speed;
    std::function<int()> shots;
};

struct Flyers : RangedFixture {
    Flyers() {
        hero = at("Ivor", {50, 0, 0}, "Player");
        // Straight above the place where the flyers are made, so the approach shows in y alone.
        point = at("Point", {0, 10, 0});
    }

    // Sets what the two classes have in common, through a template so that the caller gets its own
    // type back and can add to it, as dragon() does.
    template <class F>
    F* fill(F* f, Object* body) {
        f->healthBar = slider();
        f->targetPoint = point;
        f->bulletPoint = body;
        f->bullet = templ("Shot");
        f->deathEffect = templ("Smoke");
        f->damagedSound = add<SoundSource>(body);
        f->health = 40;
        f->TimeA = 1;
        f->speed = 0.5f;
        // This distance governs the approach to the point. Shooting has its own limit of 8 units,
        // so a hero at 6 is shot at but not closed in on.
        f->attackDistance = 5;
        return f;
    }
    GhostController* ghost() {
        Object* body = at("Ghost", {0, 0, 0});
        posed(body);
        return fill(add<GhostController>(body), body);
    }
    SmallDragon* dragon() {
        Object* body = at("Dragon", {0, 0, 0});
        posed(body);
        auto* d = fill(add<SmallDragon>(body), body);
        d->bulletLeft = templ("ShotLeft");
        return d;
    }
    FlyerView view(const std::string& kind) {
        if (kind == "ghost") {
            auto* g = ghost();
            return {g, &g->health, &g->Timer, &g->TimeA, &g->attackDistance, &g->speed, [this] { return shots("Shot"); }};
        }
        auto* d = dragon();
        // The dragon picks its bullet by its facing, so shots from both templates are added up.
        return {d, &d->health, &d->Timer, &d->TimeA, &d->attackDistance, &d->speed,
                [this] { return shots("Shot") + shots("ShotLeft"); }};
    }
    // The reset destroys the hero and the point as well, so both are made again before a flyer is
    // given the point as its target.
    void fresh() {
        game->reset();
        log.mark();
        hero = at("Ivor", {50, 0, 0}, "Player");
        point = at("Point", {0, 10, 0});
    }

    Object* hero = nullptr;
    Object* point = nullptr;
};

// view() treats a name other than "ghost" as the dragon.
const char* const kinds[] = {"ghost", "dragon"};

// The flyers share their base's fields, each in the order its scenes know.
TEST_F(Flyers, EachFlyerKeepsItsFieldsInItsOwnOrder) {
    // The lists are compared in order, so a field that is moved fails just like one that is
    // missing. The ghost starts with its loot fields; the dragon has none but has a bulletLeft.
    EXPECT_EQ(field_names("GhostController"),
              (std::vector<std::string>{"withLoot", "loot", "Ivor", "target", "Distance", "attackDistance", "speed",
                                        "health", "targetPoint", "isFacedRight", "bullet", "bulletPoint", "Timer",
                                        "TimeA", "deathEffect", "healthBar", "anim", "damagedSound"}));
    EXPECT_EQ(field_names("SmallDragon"),
              (std::vector<std::string>{"Ivor", "target", "Distance", "attackDistance", "speed", "health",
                                        "targetPoint", "isFacedRight", "bullet", "bulletLeft", "bulletPoint", "Timer",
                                        "TimeA", "deathEffect", "healthBar", "anim", "damagedSound"}));
}

TEST_F(Flyers, TheyShootOnlyWithinEightUnits) {
    // Eight units still count, on either side, and 8.01 do not.
    const struct {
        float hero_x;
        bool shoots;
    } cases[] = {{8, true}, {8.01f, false}, {-8, true}};
    for (const char* kind : kinds)
        for (auto c : cases) {
            SCOPED_TRACE(testing::Message() << kind << ", hero at " << c.hero_x);
            fresh();
            hero->set_position({c.hero_x, 0, 0});
            FlyerView f = view(kind);
            *f.speed = 0;  // hovering where it is, at its distance
            // 60 steps are 1.2 s, enough for one interval of 1 s.
            frames(60, Game::physics_step);  // the Timer passes TimeA on the way
            EXPECT_EQ(f.shots() > 0, c.shoots);
        }
}

TEST_F(Flyers, TheyShootOnceEveryIntervalAndRestartTheTimer) {
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        fresh();
        hero->set_position({6, 0, 0});
        FlyerView f = view(kind);
        frames(45, Game::physics_step);  // 0.9 s
        EXPECT_EQ(f.shots(), 0);
        // At 1.1 s the first shot is out. The timer has gone back, so it reads about 0.1 and not
        // 1.1.
        frames(10, Game::physics_step);
        EXPECT_EQ(f.shots(), 1);
        EXPECT_LT(*f.Timer, 0.5f);
        frames(45, Game::physics_step);
        // 100 steps, or 2.0 s, have passed without a second shot: the interval runs from the first
        // shot, which came slightly after 1 s, and not from whole seconds.
        EXPECT_EQ(f.shots(), 1);
        frames(10, Game::physics_step);
        EXPECT_EQ(f.shots(), 2);
    }
}

TEST_F(Flyers, SwordHitsEveryHalfSecondKeepThemFromShooting) {
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        fresh();
        hero->set_position({3, 0, 0});
        FlyerView f = view(kind);
        *f.health = 1000;
        *f.attackDistance = 0;  // it hovers where it is
        // Eight rounds of half a second make 4 s, long enough for several shots if the hits did
        // not hold them back. The health of 1000 outlasts the hits and ends at 840, where the
        // usual 40 would be used up by two.
        for (int i = 0; i < 8; ++i) {
            frames(25, Game::physics_step);
            f.enemy->on_trigger_enter(touch("Sword"));
        }
        EXPECT_EQ(f.shots(), 0);
        EXPECT_FLOAT_EQ(*f.health, 1000 - 8 * 20);
        EXPECT_EQ(count("Monster damaged!"), 8);
        EXPECT_EQ(f.enemy->object().get<SoundSource>()->plays(), 8);
        EXPECT_TRUE(f.enemy->object().get<Animator>()->get_trigger("Damaged"));
    }
}

TEST_F(Flyers, TheyCloseInOnTheirPointOnlyWhileTheHeroIsNear) {
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        fresh();
        FlyerView f = view(kind);
        // Its first step comes before its first distance is measured, so the hero reads as near.
        frames(5, Game::physics_step);
        // Only the first of the five steps moves. After it the hero is measured at about 50 units,
        // far beyond the attackDistance of 5.
        EXPECT_NEAR(f.enemy->object().position().y, 0.5f, 1e-5f);
        hero->set_position({3, 0, 0});
        frames(1, Game::physics_step);  // the distance is measured in the frame, after the step
        // The step in the frame before still used the old distance, so only these two move: 0.5 +
        // 2 * 0.5 = 1.5.
        frames(2, Game::physics_step);
        EXPECT_NEAR(f.enemy->object().position().y, 1.5f, 1e-5f);  // 0.5 a step, not scaled by time
    }
}

TEST_F(Flyers, DeadTheyVanishAtTheEndOfTheFrame) {
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        fresh();
        FlyerView f = view(kind);
        // Taken before the frame that removes the enemy, since the view's pointers cannot be used
        // after it.
        ObjectRef ref(&f.enemy->object());
        *f.health = 0;
        game->frame(0.01f);
        EXPECT_FALSE(ref);
        EXPECT_EQ(spawned("Smoke"), 1);
    }
}

TEST_F(Flyers, AGhostLeavesItsLootOnceAndOnlyWhenItHasSome) {
    for (bool with_loot : {false, true}) {
        SCOPED_TRACE(with_loot);
        fresh();
        auto* g = ghost();
        g->withLoot = with_loot;
        g->loot = templ("Loot");
        // Set before the first frame, because the ghost dies in it. The loot template is given in
        // both rounds, so withLoot alone decides.
        g->health = 0;
        game->frame(0.01f);
        EXPECT_EQ(spawned("Loot"), with_loot ? 1 : 0);
    }
}

TEST_F(Flyers, ADragonBreathesTheWayItFaces) {
    auto* d = dragon();
    d->shoot();
    // Calling shoot() directly passes over timer and distance, and changing the flag without
    // turning the body shows that the flag picks the template.
    d->isFacedRight = true;
    d->shoot();
    EXPECT_EQ(shots("ShotLeft"), 1);
    EXPECT_EQ(shots("Shot"), 1);
}

TEST_F(Flyers, TheirTurnsMeetTheHeroFromOppositeSides) {
    // The dragon turns while the hero is on its local right, the ghost while the hero is not.
    hero->set_position({3, 0, 0});
    auto* d = dragon();
    auto* g = ghost();
    game->frame(0.01f);
    // The second call shows that the turns settle. Once the dragon has turned, the hero at 3 is no
    // longer on its local right, so it does not turn back; the ghost has the hero on its right
    // from the start and stays.
    for (int i = 0; i < 2; ++i) {
        d->Fliping();
        g->Fliping();
    }
    EXPECT_LT(d->object().right().x, 0);
    EXPECT_TRUE(d->isFacedRight);
    EXPECT_GT(g->object().right().x, 0);

    hero->set_position({-3, 0, 0});
    // At -3 the hero is off the ghost's right side, so the first call turns it. That puts the hero
    // on its right, and the second call changes nothing.
    g->Fliping();
    g->Fliping();
    EXPECT_LT(g->object().right().x, 0);
    EXPECT_FALSE(g->isFacedRight);  // the ghost's flag is the scene's alone
}

}  // namespace
}  // namespace saga
