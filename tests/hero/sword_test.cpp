#include "hero/sword.h"

#include <functional>
#include <set>
#include <string>

#include "enemies/enemy.h"
#include "enemies/enemy_fixture.h"
#include "enemies/monster_lives.h"
#include "hero/attack_fast.h"
#include "hero/gauges.h"
#include "hero/ivor.h"
#include "hero/ivor_attack.h"
#include "hero/shield_swap.h"
#include "hero/weapon_hit_boxes.h"
#include "platform/animator.h"
#include "platform/codec.h"

namespace saga {
namespace {

// A hero whose attack point is 1 unit to its right, with the sword, the key strike and the swing
// animations, and monsters of the three kinds the weapons hurt, placed by the tests on the
// "Enemies" layer with small colliders.
struct Weapons : EnemyFixture {
    Weapons() {
        hero = at("Ivor", {0, 0, 0}, "Player");
        anim = add<Animator>(hero);
        json params = json::array();
        for (const char* t : {"Attack1", "Attack2", "NewAttack", "NewAttack2"}) params.push_back({{"name", t}, {"type", "trigger"}});
        anim->controller = animation({{"parameters", params}, {"states", {{{"name", "Idle"}}}}});
        point = at("AttackPoint", {1, 0, 0});
        enemies = LayerMask{1u << game->layer("Enemies")};

        sword = add<Sword>(hero);
        sword->StartTimeBtwAttack = 0.09f;  // five physics steps of cooldown
        sword->attackPose = point;
        sword->whatIsMonster = enemies;
        sword->attackRange = 1;
        sword->damage = 5;
        sword->PlayerAnim = anim;
        sword->AttackB2 = object("Button2");
        sword->AttackB3 = object("Button3");
        sword->AttackB2->set_active(false);
        sword->AttackB3->set_active(false);
    }

    // A collider of radius 0.01 on the enemies' layer, on `o` or on a new object at `where`.
    Object* body_at(Vec3 where, const std::string& name = "Monster") {
        Object* o = at(name, where);
        o->set_layer(game->layer("Enemies"));
        add<CircleCollider>(o)->set_radius(0.01f);
        return o;
    }
    ShootableMonster* shootable(Vec3 where) {
        auto* m = shooter(body_at(where));
        m->health = 100;
        return m;
    }
    Enemy* walker(Vec3 where) {
        auto* e = add<Enemy>(body_at(where));
        e->eHealth = 100;
        e->bloodEffect = templ("Blood");
        return e;
    }

    // One frame of one physics step.
    void step(int n = 1) { frames(n, Game::physics_step); }

    Object* hero = nullptr;
    Object* point = nullptr;
    Animator* anim = nullptr;
    LayerMask enemies;
    Sword* sword = nullptr;
};

TEST_F(Weapons, HoldingTheKeySwingsAtOnceThenEveryCooldownRoundedUpToStepsPlusOne) {
    auto* m = shootable({1, 0, 0});
    game->input().key_down("l");
    std::vector<int> swings;
    for (int i = 1; i <= 14; ++i) {
        int before = m->health;
        step();
        if (m->health < before) swings.push_back(i);
    }
    EXPECT_EQ(swings, (std::vector<int>{1, 7, 13}));
    EXPECT_TRUE(anim->get_trigger("Attack2"));
}

TEST_F(Weapons, WithoutTheKeyTheSwordStaysReadyAndStrikesNothing) {
    auto* m = shootable({1, 0, 0});
    step(3);
    EXPECT_EQ(m->health, 100);
    EXPECT_LE(sword->timeBetwAttac, 0);
}

TEST_F(Weapons, EachButtonPlaysItsOwnSwingAndStartsTheCooldown) {
    const struct {
        std::function<void(Sword&)> press;
        const char* trigger;
    } cases[] = {{[](Sword& s) { s.AttackByButton(); }, "Attack2"},
                 {[](Sword& s) { s.AttackByButton2(); }, "NewAttack"},
                 {[](Sword& s) { s.AttackByButton3(); }, "NewAttack2"}};
    auto* m = shootable({1, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        sword->timeBetwAttac = 0;
        int before = m->health;
        c.press(*sword);
        EXPECT_TRUE(anim->get_trigger(c.trigger));
        EXPECT_EQ(m->health, before - 5);
        // A second tap at once is refused: the buttons share the key's cooldown.
        c.press(*sword);
        EXPECT_EQ(m->health, before - 5);
        EXPECT_FLOAT_EQ(sword->timeBetwAttac, 0.09f);
        anim->reset_trigger(c.trigger);
    }
}

TEST_F(Weapons, AButtonDuringTheKeysCooldownDoesNothing) {
    auto* m = shootable({1, 0, 0});
    game->input().key_down("l");
    step();
    game->input().key_up("l");
    anim->reset_trigger("Attack2");
    sword->AttackByButton2();
    EXPECT_EQ(m->health, 95);
    EXPECT_FALSE(anim->get_trigger("NewAttack"));
}

TEST_F(Weapons, TheCircleReachesItsEdgeAndStrikesEachMonsterOnce) {
    auto* inside = shootable({1.995f, 0, 0});  // overlaps by a hair the circle of radius 1 around (1, 0)
    auto* outside = shootable({2.02f, 0, 0});   // a hair clear of it
    auto* twice = shootable({1, 0.5f, 0});
    add<CircleCollider>(&twice->object())->set_radius(0.2f);  // caught by both its colliders
    body_at({1, -0.5f, 0}, "Rock");                          // nothing to hurt: skipped
    sword->AttackByButton();
    EXPECT_EQ(inside->health, 95);
    EXPECT_EQ(outside->health, 100);
    EXPECT_EQ(twice->health, 95);
}

TEST_F(Weapons, AnEmptyCircleStillPlaysTheSwing) {
    sword->AttackByButton();
    EXPECT_TRUE(anim->get_trigger("Attack2"));
}

TEST_F(Weapons, TheSwordHurtsOnlyMonstersThatTakeSwings) {
    auto* e = walker({1, 0, 0});
    sword->AttackByButton();
    EXPECT_EQ(e->eHealth, 100);
}

TEST_F(Weapons, TheSecondAndThirdButtonsAreShownByTheScene) {
    sword->SetB2();
    EXPECT_TRUE(sword->AttackB2->active());
    EXPECT_FALSE(sword->AttackB3->active());
    sword->SetB3();
    EXPECT_TRUE(sword->AttackB3->active());
}

// The key strike against walkers that are dazed: the key is looked at once per countdown.
struct Strike : Weapons {
    Strike() {
        strike = add<ivorAttack>(hero);
        strike->startTimeBetweenAttack = 0.05f;
        strike->whatIsEnemies = enemies;
        strike->attackPos = point;
        strike->attackRange = 1;
        strike->damage = 7;
        sword->timeBetwAttac = 1000;  // the sword answers the same key: kept out of the way
    }
    ivorAttack* strike = nullptr;
};

TEST_F(Strike, TheAttackKeyStrikesEachWalkerOncePerLook) {
    auto* e = walker({1, 0, 0});
    add<CircleCollider>(&e->object())->set_radius(0.2f);
    auto* m = shootable({1, 0.3f, 0});
    game->input().key_down("l");
    frames(2, 0.01f);  // the countdown falls below 0, then the key is looked at
    EXPECT_EQ(e->eHealth, 93);
    EXPECT_EQ(m->health, 100);
    frames(5, 0.01f);  // 0.05 s of countdown
    EXPECT_EQ(e->eHealth, 93);
    frames(2, 0.01f);
    EXPECT_EQ(e->eHealth, 86);
}

TEST_F(Strike, ThePauseKeyDoesNotStrike) {
    auto* e = walker({1, 0, 0});
    game->input().key_down("p");
    frames(20, 0.01f);
    EXPECT_EQ(e->eHealth, 100);
}

// The random swing of the strike and of the fast attack: only "Attack1" or "Attack2", both in
// time, and nothing while its gate is shut.
TEST_F(Strike, RandomSwingsChooseBetweenTwoAndObeyTheirGate) {
    auto* fast = add<AttackFast>(hero);
    add<ivor>(hero);
    game->frame(0.01f);  // started: both take the animator
    const struct {
        const char* who;
        std::function<void(bool)> gate;
        std::function<void()> play;
    } cases[] = {
        {"attackForIvor", [&](bool g) { strike->ivorattack = g; }, [&] { strike->attackForIvor(); }},
        {"Attack", [&](bool g) { fast->fastAttack = g; }, [&] { fast->Attack(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        std::set<std::string> seen;
        for (int i = 0; i < 40; ++i) {
            c.play();
            for (const char* t : {"Attack1", "Attack2", "NewAttack", "NewAttack2"})
                if (anim->get_trigger(t)) seen.insert(t);
            anim->reset_trigger("Attack1");
            anim->reset_trigger("Attack2");
        }
        EXPECT_EQ(seen, (std::set<std::string>{"Attack1", "Attack2"}));
        c.gate(false);
        c.play();
        EXPECT_FALSE(anim->get_trigger("Attack1") || anim->get_trigger("Attack2"));
    }
}

TEST_F(Strike, TheFastAttackHaltsTheRunAndLetsItGoOn) {
    auto* fast = add<AttackFast>(hero);
    auto* hero_ = add<ivor>(hero);
    fast->SpeedAfterHit = 3;
    game->frame(0.01f);
    EXPECT_EQ(fast->Ivor.get(), hero_);
    fast->StopIvor();
    EXPECT_FLOAT_EQ(hero_->SpeedX, 0);
    fast->ContinueRun();
    EXPECT_FLOAT_EQ(hero_->SpeedX, 3);
}

// Hit boxes on weapons, touched by objects as the tests make them.
struct HitBoxes : Weapons {
    Collider& toucher(Object* o) {
        auto* c = add<BoxCollider>(o);
        c->set_trigger(true);
        return *c;
    }
    MonsterLives* lives(const std::string& name) {
        Object* o = at(name, {0, 0, 0});
        animated(o);
        auto* m = add<MonsterLives>(o);
        m->effect = templ("Effect");
        return m;
    }
};

TEST_F(HitBoxes, WeaponsNeverHurtTheirOwner) {
    auto* owner = lives("Owner");
    auto* other = lives("Other");
    game->frame(0.01f);
    auto* trigger = add<AttackTrigger>(object("Axe"));
    trigger->parent = &owner->object();
    auto* any = add<AttacksIvor>(object("Club"));
    any->parent = &owner->object();

    trigger->on_trigger_enter(toucher(&owner->object()));
    any->on_trigger_enter(*owner->object().get<Collider>());
    EXPECT_EQ(owner->livesMonster, 3);
    trigger->on_trigger_enter(toucher(&other->object()));
    EXPECT_EQ(other->livesMonster, 2);
    any->on_trigger_enter(*other->object().get<Collider>());
    EXPECT_EQ(other->livesMonster, 1);
    trigger->on_trigger_enter(toucher(object("Rock")));  // no lives to take: ignored
}

TEST_F(HitBoxes, AnyUnitIsHurtByItsOwnRule) {
    auto* any = add<AttacksIvor>(object("Club"));
    Object* plain = at("Unit", {0, 0, 0});
    add<Unit>(plain);
    add<ivor>(hero);
    game->values<ArmorBar>().armor = 50;
    any->on_trigger_enter(toucher(hero));
    EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, 45);  // the hero's: armour first
    ObjectRef ref(plain);
    any->on_trigger_enter(toucher(plain));
    EXPECT_NEAR(removal_time(ref), 0.1f, 0.02f);  // a plain unit dies of it
}

TEST_F(HitBoxes, TheEnemyHitBoxHurtsTheHeroAtMostOnceASecond) {
    add<ivor>(hero);
    Collider& player = toucher(hero);
    Collider& rock = toucher(object("Rock"));
    const struct {
        float apart;
        float armour_lost;
    } cases[] = {{0.5f, 5}, {1.0f, 10}, {1.5f, 10}};
    for (auto c : cases) {
        SCOPED_TRACE(c.apart);
        auto* box = add<AttackCollider>(object("Sword"));
        game->frame(0.01f);  // started: found the hero
        game->values<ArmorBar>().armor = 50;
        box->on_trigger_enter(rock);
        EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, 50);
        box->on_trigger_enter(player);
        for (float t = 0; t < c.apart - 0.001f; t += 0.05f) game->frame(0.05f);
        box->on_trigger_enter(player);
        EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, 50 - c.armour_lost);
        game->destroy(&box->object());
    }
}

TEST_F(HitBoxes, TheShieldChangesSidesAndTheDrawOrderFollows) {
    auto* swap = add<ShieldSwap>(hero);
    swap->shieldLeftSide = object("ShieldLeft");
    swap->Arm1 = add<Sprite>(object("Arm1"));
    swap->Arm2 = add<Sprite>(object("Arm2"));
    swap->Fist = add<Sprite>(object("Fist"));
    swap->Sword = add<Sprite>(object("SwordSprite"));
    const struct {
        bool left;
        int arm1, arm2, fist, sword;
    } cases[] = {{true, 21, 21, 20, 19}, {false, 26, 26, 33, 32}, {true, 21, 21, 20, 19}};
    for (auto c : cases) {
        if (c.left) swap->swapShieldLeft();
        else swap->swapShieldRight();
        EXPECT_EQ(swap->shieldLeftSide->active_self(), c.left);
        EXPECT_EQ(swap->Arm1->order, c.arm1);
        EXPECT_EQ(swap->Arm2->order, c.arm2);
        EXPECT_EQ(swap->Fist->order, c.fist);
        EXPECT_EQ(swap->Sword->order, c.sword);
    }
}

}  // namespace
}  // namespace saga
