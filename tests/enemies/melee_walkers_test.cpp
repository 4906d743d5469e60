#include <cmath>
#include <functional>

#include "enemies/bad_dworf.h"
#include "enemies/draugr_beh.h"
#include "enemies/fat_draugr.h"
#include "enemies/skeleton.h"
#include "enemies/war_chief.h"
#include "platform/animator.h"
#include "platform/codec.h"
#include "enemy_fixture.h"

namespace saga {
namespace {

constexpr float never = -1;

// A walker of any of the five kinds at the origin and the hero on the x axis, with every
// reference a walker reads, sight 10 and reach 2. The walker stands (speed 0) unless a test
// gives it a speed; its animation holds every parameter the walkers set.
struct MeleeWalkers : EnemyFixture {
    MeleeWalkers() { hero = at("Ivor", {5, 0, 0}, "Player"); }

    MeleeWalker* make(const std::string& kind) {
        body = at("Walker", {0, 0, 0});
        MeleeWalker* w = nullptr;
        if (kind == "Skeleton" || kind == "Dwarf") {
            auto* s = add<Skeleton>(body);
            s->isDwarf = kind == "Dwarf";
            kin(s);
            w = s;
        } else if (kind == "Bad_dworf") {
            auto* d = add<Bad_dworf>(body);
            kin(d);
            d->distanseToDash = 3;
            w = d;
        } else if (kind == "Draugr_Beh") {
            auto* d = add<Draugr_Beh>(body);
            d->stamina = 100;
            d->staminaBar = add<Slider>(object("StaminaBar"));
            d->ShieldHit = add<SoundSource>(object("ShieldHit"));
            w = d;
        } else if (kind == "WarChief") {
            auto* c = add<WarChief>(body);
            two(c);
            c->Attack1 = "Attack1";
            c->Attack2 = "Attack2";
            c->TimeToCall = 1;
            c->Support = object("Support");
            c->Support->set_active(false);
            w = c;
        } else {
            w = two(add<FatDraugr>(body));
        }
        w->health = 100;
        w->healthBar = add<Slider>(object("HealthBar"));
        w->anim = walker_animation(body);
        w->thisObject = body;
        w->target = hero;
        w->visibleZone = 10;
        w->attackDistance = 2;
        w->blood = templ("Blood");
        w->bloodPoint = body;
        w->Hit = add<SoundSource>(object("Hit"));
        w->BlackExplore = templ("BlackExplore");
        return w;
    }
    void kin(SkeletonKind* k) {
        k->timeToDestroy = 1;
        k->withLoot = true;
        k->loot = templ("Coin");
        k->AttackName = "Swing";
        k->stonedDwarf = templ("Stone");
        k->stonePosition = body;
    }
    TwoAttackWalker* two(TwoAttackWalker* t) {
        t->timeToDestroy = 1;
        t->NearAttackDistance = 1;
        t->withLoot = true;
        t->loot = templ("Coin");
        return t;
    }
    Animator* walker_animation(Object* o) {
        auto* a = add<Animator>(o);
        json params = json::array({{{"name", "Dead"}, {"type", "trigger"}}, {{"name", "Damaged"}, {"type", "trigger"}}});
        for (const char* b : {"Run", "Block", "Fallen", "Idle", "Attack", "Attack1", "Attack2", "Dead", "Swing"})
            params.push_back({{"name", b}, {"type", "bool"}});
        a->controller = animation({{"parameters", params}, {"states", {{{"name", "Idle"}}}}});
        return a;
    }
    // Faces the walker the way `right` says: a half turn from the start, which faces left.
    void facing(MeleeWalker* w, bool right) {
        w->isFacedRight = right;
        if (right) body->rotate({0, 180, 0});
    }
    // One main step of every walker: one physics step and one frame.
    void step(int n = 1) { frames(n, Game::physics_step); }
    Collider& toucher(const char* tag) {
        auto* c = add<BoxCollider>(at("Toucher", {50, 50, 0}, tag));
        c->set_trigger(true);
        return *c;
    }

    Object* hero = nullptr;
    Object* body = nullptr;
};

const char* const kinds[] = {"Skeleton", "Bad_dworf", "Draugr_Beh", "WarChief", "FatDraugr"};

// The walkers, the bosses that walk among them, share their bases' fields, each in the order its
// scenes know.
TEST_F(MeleeWalkers, EachWalkerKeepsItsFieldsInItsOwnOrder) {
    const std::vector<std::string> two_attack = {
        "health", "healthBar", "speed", "defSpeed", "timeToDestroy", "isFacedRight", "anim", "CameraAnim",
        "thisObject", "target", "Distance", "attackDistance", "NearAttackDistance", "visibleZone", "playerDetected",
        "readyToAttack", "monsterIsAttacking", "NearAttack", "blood", "bloodPoint", "Hit", "deathEffect",
        "BlackExplore"};
    auto with = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    std::vector<std::string> boss = with(two_attack, {"withLoot", "loot"});
    std::swap(boss[16], boss[17]);  // the bosses know NearAttack before monsterIsAttacking
    const struct {
        const char* name;
        std::vector<std::string> fields;
    } cases[] = {
        {"Skeleton",
         {"health", "healthBar", "timeToDestroy", "speed", "defSpeed", "isFacedRight", "anim", "CameraAnim",
          "thisObject", "target", "Distance", "attackDistance", "visibleZone", "playerDetected", "readyToAttack",
          "monsterIsAttacking", "blood", "bloodPoint", "withLoot", "loot", "Hit", "deathEffect", "BlackExplore",
          "AttackName", "MonsterStays", "isDead", "isDwarf", "stonedDwarf", "stonePosition"}},
        {"Bad_dworf",
         {"health", "healthBar", "timeToDestroy", "speed", "defSpeed", "isFacedRight", "anim", "CameraAnim",
          "thisObject", "target", "Distance", "attackDistance", "visibleZone", "playerDetected", "readyToAttack",
          "monsterIsAttacking", "blood", "bloodPoint", "withLoot", "loot", "Hit", "deathEffect", "BlackExplore",
          "stonedDwarf", "stonePosition", "AttackName", "MonsterStays", "distanseToDash", "timer", "Dashed",
          "canDash", "isDead"}},
        {"Draugr_Beh",
         {"health", "stamina", "healthBar", "staminaBar", "speed", "defSpeed", "isFacedRight", "anim", "CameraAnim",
          "thisObject", "target", "Distance", "attackDistance", "visibleZone", "playerDetected", "readyToAttack",
          "monsterIsAttacking", "blood", "bloodPoint", "ShieldUp", "ShieldHit", "Hit", "deathEffect",
          "BlackExplore"}},
        {"WarChief", with(two_attack, {"Support", "supportCalled", "Attack1", "Attack2", "Timer", "TimeToCall",
                                       "TimerIsActive", "MonsterStays", "withLoot", "loot"})},
        {"FatDraugr", with(two_attack, {"withLoot", "loot"})},
        {"JotunBeh", boss},
        {"RararoskBeh", with(boss, {"rb", "JumpForce", "JumpForceRight", "jumped", "jumped2", "heIsArcher", "bullet",
                                    "bulletLeft", "bulletPoint"})},
    };
    for (const auto& c : cases) EXPECT_EQ(field_names(c.name), c.fields) << c.name;
}

TEST_F(MeleeWalkers, SightEndsAtItsEdgeAndReachKeepsItsFlagThere) {
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        game->reset();
        hero = at("Ivor", {9.99f, 0, 0}, "Player");
        MeleeWalker* w = make(kind);
        auto* chief = dynamic_cast<WarChief*>(w);
        if (chief) {  // after the call his reach is the near one
            chief->supportCalled = true;
            chief->attackDistance = 0;
            chief->NearAttackDistance = 2;
        }
        step();
        EXPECT_TRUE(w->playerDetected);
        hero->set_position({10, 0, 0});
        step();
        EXPECT_FALSE(w->playerDetected);
        for (bool before : {true, false}) {
            hero->set_position({2, 0, 0});
            w->readyToAttack = before;
            if (chief) chief->NearAttack = before;
            step();
            EXPECT_EQ(w->readyToAttack, before) << "at exactly the reach, starting " << before;
        }
        hero->set_position({1.99f, 0, 0});
        step();
        EXPECT_TRUE(w->readyToAttack);
        hero->set_position({2.01f, 0, 0});
        step();
        EXPECT_FALSE(w->readyToAttack);
    }
}

// What a contact does to each kind of walker, in one table.
struct ContactCase {
    const char* kind;  // "Dwarf": a skeleton that sunlight turns to stone
    bool shield_up;    // the draugr's shield
    const char* tag;
    float health;  // afterwards
    float stamina;
    int damaged_lines;  // "Monster damaged!"
    int hit_sounds;
    bool damaged_trigger;
    float removed_after;  // seconds (never: it stays)
    const char* spawned;  // the one template spawned, or ""
};

const ContactCase contact_cases[] = {
    {"Skeleton", false, "Sword", 78, 0, 1, 1, true, never, ""},
    {"Skeleton", false, "Trap", 100, 0, 0, 0, false, 0.5f, "Coin+BlackExplore"},
    {"Skeleton", false, "Sun", 100, 0, 0, 0, false, never, ""},
    {"Dwarf", false, "Sun", 100, 0, 0, 0, false, 0, "Stone"},
    {"Skeleton", false, "Arrow", 100, 0, 0, 0, false, never, ""},
    {"Bad_dworf", false, "Sword", 78, 0, 1, 1, true, never, ""},
    {"Bad_dworf", false, "Sun", 100, 0, 0, 0, false, 0, "Stone"},
    {"Bad_dworf", false, "Trap", 100, 0, 0, 0, false, 0.5f, "Coin+BlackExplore"},
    {"Draugr_Beh", false, "Sword", 80, 100, 1, 1, false, never, "Blood"},
    {"Draugr_Beh", true, "Sword", 98, 90, 0, 0, false, never, ""},
    {"Draugr_Beh", false, "Trap", 100, 100, 0, 0, false, 0.5f, "BlackExplore"},
    {"Draugr_Beh", false, "Sun", 100, 100, 0, 0, false, never, ""},
    {"WarChief", false, "Sword", 80, 0, 1, 1, false, never, "Blood"},
    {"WarChief", false, "Trap", 100, 0, 0, 0, false, 0.5f, "Coin+BlackExplore"},
    {"FatDraugr", false, "Sword", 80, 0, 1, 1, false, never, "Blood"},
    {"FatDraugr", false, "Trap", 100, 0, 0, 0, false, 0.5f, "Coin+BlackExplore"},
};

TEST_F(MeleeWalkers, EachContactHasItsReaction) {
    for (const auto& c : contact_cases) {
        SCOPED_TRACE(testing::Message() << c.kind << (c.shield_up ? " (shield up)" : "") << " touched by " << c.tag);
        game->reset();
        hero = at("Ivor", {50, 0, 0}, "Player");  // out of sight: the walker only reacts
        MeleeWalker* w = make(c.kind);
        auto* draugr = dynamic_cast<Draugr_Beh*>(w);
        if (draugr) draugr->ShieldUp = c.shield_up;
        step();
        log.mark();
        w->on_trigger_enter(toucher(c.tag));
        EXPECT_FLOAT_EQ(w->health, c.health);
        if (draugr) {
            EXPECT_FLOAT_EQ(draugr->stamina, c.stamina);
            EXPECT_EQ(draugr->ShieldHit->plays(), c.shield_up ? 1 : 0);
            EXPECT_EQ(count("shield damaged!"), c.shield_up ? 1 : 0);
        }
        EXPECT_EQ(count("Monster damaged!"), c.damaged_lines);
        EXPECT_EQ(w->Hit->plays(), c.hit_sounds);
        EXPECT_EQ(w->anim->get_trigger("Damaged"), c.damaged_trigger);
        std::string spawned_all;
        for (const char* t : {"Coin", "BlackExplore", "Stone", "Blood"})
            for (int i = 0; i < spawned(t); ++i) spawned_all += spawned_all.empty() ? t : std::string("+") + t;
        EXPECT_EQ(spawned_all, c.spawned);
        ObjectRef ref(body);
        if (c.removed_after == 0) {
            game->frame(0.01f);
            EXPECT_FALSE(ref);
        } else if (c.removed_after == never) {
            EXPECT_EQ(removal_time(ref, 0.01f, 2), never);
        } else {
            EXPECT_TRUE(w->anim->get_trigger("Dead"));
            EXPECT_NEAR(removal_time(ref), c.removed_after, 0.03f);
        }
    }
}

// A skeleton facing right with the hero to its left turns in this step: it moves right first,
// by the speed the step began with, and then left at its walking speed.
TEST_F(MeleeWalkers, ASkeletonTurningRoundMovesBothWaysInOneStep) {
    const struct {
        bool stays;
        float after_turn, after_next;
    } cases[] = {{false, 0, -0.5f}, {true, -0.5f, -0.5f}};
    for (auto c : cases) {
        SCOPED_TRACE(c.stays ? "standing" : "walking");
        game->reset();
        hero = at("Ivor", {-5, 0, 0}, "Player");
        auto* s = static_cast<Skeleton*>(make("Skeleton"));
        s->defSpeed = 0.5f;
        s->MonsterStays = c.stays;
        facing(s, true);
        step();
        EXPECT_FALSE(s->isFacedRight);
        EXPECT_NEAR(body->position().x, c.after_turn, 1e-5f);
        EXPECT_TRUE(s->anim->get_bool("Run"));
        step();
        EXPECT_NEAR(body->position().x, c.after_next, 1e-5f);
        EXPECT_FALSE(s->isFacedRight);
    }
}

TEST_F(MeleeWalkers, ADyingSkeletonKeepsChasingDropsItsLootOnceAndGoesAfterItsDelay) {
    auto* s = static_cast<Skeleton*>(make("Skeleton"));
    s->defSpeed = 0.01f;
    s->health = 0;
    ObjectRef ref(body);
    step(10);
    EXPECT_GT(body->position().x, 0.05f);  // walking on toward the hero
    EXPECT_EQ(spawned("Coin"), 1);
    EXPECT_TRUE(s->anim->get_trigger("Dead"));
    EXPECT_NEAR(removal_time(ref, Game::physics_step) + 10 * Game::physics_step, 1, 0.03f);
}

// The draugr keeps its shield while it has stamina: blows on it cost 2 health and 10 stamina;
// at none it falls and stands, and blows cost 20 until its animation gives 200 stamina back.
TEST_F(MeleeWalkers, TheDraugrsShieldWearsDownAndComesBack) {
    auto* d = static_cast<Draugr_Beh*>(make("Draugr_Beh"));
    d->defSpeed = 0.1f;
    step();
    ASSERT_TRUE(d->ShieldUp);
    Collider& sword = toucher("Sword");
    for (int i = 0; i < 10; ++i) {
        d->on_trigger_enter(sword);
        step();
    }
    EXPECT_FLOAT_EQ(d->health, 80);
    EXPECT_FLOAT_EQ(d->stamina, 0);
    EXPECT_FALSE(d->ShieldUp);
    EXPECT_TRUE(d->anim->get_bool("Fallen"));
    EXPECT_FLOAT_EQ(d->speed, 0);
    float x = body->position().x;
    step();
    EXPECT_FLOAT_EQ(body->position().x, x);  // fallen: it stands
    d->on_trigger_enter(sword);
    EXPECT_FLOAT_EQ(d->health, 60);
    d->StaminaRespown();
    step();
    EXPECT_TRUE(d->ShieldUp);
    EXPECT_FALSE(d->anim->get_bool("Fallen"));
}

// The draugr does not take its speed back at the start of a frame: after a stop it stands for
// one frame, and walks again at its speed after that.
TEST_F(MeleeWalkers, TheDraugrMovesByTheSpeedThePreviousFrameLeft) {
    auto* d = static_cast<Draugr_Beh*>(make("Draugr_Beh"));
    d->defSpeed = 0.1f;
    facing(d, true);
    step();
    float x = body->position().x;
    d->StopMonster();
    step();
    EXPECT_FLOAT_EQ(body->position().x, x);
    step();
    EXPECT_NEAR(body->position().x, x + 0.1f, 1e-5f);
}

// The bad dwarf's rules, with the hero ahead of it (no turn): far it walks, inside its dash
// range it rushes at twice its speed, guarding once its warm-up is over.
TEST_F(MeleeWalkers, TheBadDwarfWalksFarAndRushesNear) {
    const struct {
        bool right;
        float distance;
        bool warmed_up;
        float moved;
        bool run, block;
        int dashing_lines;
        bool dashed;
    } cases[] = {
        {true, 5, true, 0.1f, true, false, 0, false},    {false, 5, true, -0.1f, true, false, 0, false},
        {true, 2.5f, true, 0.2f, false, true, 1, true},  {false, 2.5f, true, -0.2f, false, true, 1, false},
        {true, 2.5f, false, 0.2f, true, false, 1, true}, {false, 2.5f, false, -0.2f, true, false, 1, false},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << (c.right ? "right" : "left") << " at " << c.distance
                                        << (c.warmed_up ? "" : " before the warm-up"));
        game->reset();
        hero = at("Ivor", {c.right ? c.distance : -c.distance, 0, 0}, "Player");
        auto* d = static_cast<Bad_dworf*>(make("Bad_dworf"));
        d->defSpeed = 0.1f;
        d->timer = c.warmed_up ? 0 : 10;
        facing(d, c.right);
        log.mark();
        step();
        EXPECT_NEAR(body->position().x, c.moved, 1e-5f);
        EXPECT_EQ(d->anim->get_bool("Run"), c.run);
        EXPECT_EQ(d->anim->get_bool("Block"), c.block);
        EXPECT_EQ(count("DASHING"), c.dashing_lines);
        EXPECT_EQ(count("Player detected - start moving"), c.dashing_lines ? 0 : 1);
        EXPECT_EQ(d->Dashed, c.dashed);
        EXPECT_EQ(d->canDash, c.warmed_up);
    }
}

TEST_F(MeleeWalkers, TheBadDwarfsWarmUpEndsForGoodAndTheHeroInReachEndsIt) {
    hero->set_position({1.5f, 0, 0});
    auto* d = static_cast<Bad_dworf*>(make("Bad_dworf"));
    d->timer = 10;
    step();
    EXPECT_FALSE(d->canDash);
    EXPECT_FLOAT_EQ(d->timer, 0);  // the hero came in reach
    step();
    EXPECT_TRUE(d->canDash);
    hero->set_position({50, 0, 0});
    step(5);
    EXPECT_TRUE(d->canDash);
}

// The war chief stops at his reach and calls once; the support comes `TimeToCall` later, his
// reach drops to nothing and he walks up to the near attack.
TEST_F(MeleeWalkers, TheWarChiefCallsHisSupportOnceAndThenWalksUp) {
    hero->set_position({-4, 0, 0});
    auto* c = static_cast<WarChief*>(make("WarChief"));
    c->attackDistance = 5;
    c->defSpeed = 0.1f;
    log.mark();
    step();
    EXPECT_TRUE(c->supportCalled);
    EXPECT_TRUE(c->anim->get_bool("Attack1"));
    EXPECT_FALSE(c->Support->active_self());
    step(20);
    EXPECT_FLOAT_EQ(body->position().x, 0);  // waiting for the support
    EXPECT_EQ(count("Monster ready to attack!"), 1);
    step(31);
    EXPECT_TRUE(c->Support->active_self());
    EXPECT_FLOAT_EQ(c->attackDistance, 0);
    step(40);
    EXPECT_TRUE(c->readyToAttack);
    EXPECT_TRUE(c->anim->get_bool("Attack2"));
    EXPECT_FALSE(c->anim->get_bool("Attack1"));
    EXPECT_LE(c->Distance, 1);
    // Once come, the support is not called again.
    c->Support->set_active(false);
    step();
    EXPECT_FALSE(c->Support->active_self());
}

TEST_F(MeleeWalkers, AWarChiefWithNoDelayBringsHisSupportOnlyWhenHeCalls) {
    hero->set_position({-8, 0, 0});
    auto* c = static_cast<WarChief*>(make("WarChief"));
    c->attackDistance = 5;
    c->TimeToCall = 0;
    step(3);
    EXPECT_FALSE(c->Support->active_self());
    EXPECT_FLOAT_EQ(c->attackDistance, 5);
    hero->set_position({-4, 0, 0});
    step();
    EXPECT_TRUE(c->Support->active_self());
}

TEST_F(MeleeWalkers, TheFatDraugrStrikesFromAfarThenFromNear) {
    const struct {
        float at;
        bool far, near, ready;
    } cases[] = {{1.5f, true, false, true}, {0.5f, false, true, true}, {3, false, false, false}};
    auto* f = static_cast<FatDraugr*>(make("FatDraugr"));
    for (auto c : cases) {
        SCOPED_TRACE(c.at);
        hero->set_position({c.at, 0, 0});
        step();
        EXPECT_EQ(f->anim->get_bool("Attack1"), c.far);
        EXPECT_EQ(f->anim->get_bool("Attack2"), c.near);
        EXPECT_EQ(f->readyToAttack, c.ready);
    }
}

}  // namespace
}  // namespace saga
