#include <string>

#include "enemies/newspiderscript.h"
#include "enemies/spider_bullet.h"
#include "enemies/spiders.h"
#include "enemy_fixture.h"
#include "hero/gauges.h"
#include "hero/ivor.h"

namespace saga {
namespace {

constexpr float never = -1;

struct Spiders : EnemyFixture {
    Collider& toucher(const std::string& tag) {
        auto* box = add<BoxCollider>(at("Toucher", {0, 0, 0}, tag));
        box->set_trigger(true);
        return *box;
    }

    Animator* spider_animation(Object* o) {
        auto* a = add<Animator>(o);
        a->controller = animation({{"parameters", {{{"name", "Death"}, {"type", "bool"}}, {{"name", "Attack"}, {"type", "bool"}}}},
                                   {"states", {{{"name", "Walk"}}}}});
        return a;
    }

    template <class S>
    S* spider(Vec3 where = {0, 0, 0}) {
        Object* o = at("Spider", where);
        auto* s = add<S>(o);
        s->anim = spider_animation(o);
        s->effect = templ("Effect");
        s->DeathSound = templ("DeathSound");
        s->timeToDestroy = 0.5f;
        return s;
    }
};

// What a blow or a touch does to each spider.
struct SpiderContact {
    const char* spider;
    const char* tag;
    float removed_after;  // seconds (never: it stays)
    bool remains;         // its effect and death sound are left
    bool death_pose;
};

const SpiderContact contacts[] = {
    {"Spider", "Player", 0.5f, false, false},
    {"Spider", "Monster Target", 0.5f, false, false},
    {"Spider", "Arrow", 0, true, false},
    {"Spider", "Trap", 0, true, false},
    {"Spider", "Sword", 0, true, false},
    {"Spider", "Ground", never, false, false},
    {"BlackSpider", "Sword", BlackSpider::corpse_seconds, true, true},
    {"BlackSpider", "Arrow", 0, true, false},
    {"BlackSpider", "Trap", 0, true, false},
    {"BlackSpider", "Player", never, false, false},
};

TEST_F(Spiders, EachContactHasItsReaction) {
    for (const auto& c : contacts) {
        SCOPED_TRACE(testing::Message() << c.spider << " touched by \"" << c.tag << "\"");
        game->reset();
        Behaviour* s = std::string(c.spider) == "Spider" ? static_cast<Behaviour*>(spider<Spider>())
                                                         : static_cast<Behaviour*>(spider<BlackSpider>());
        ObjectRef body(&s->object());
        auto* anim = body->get<Animator>();
        game->frame(0.01f);
        // A second blow in the same frame leaves nothing more behind.
        s->on_trigger_enter(toucher(c.tag));
        s->on_trigger_enter(toucher(c.tag));
        EXPECT_EQ(spawned("Effect"), c.remains ? 1 : 0);
        EXPECT_EQ(spawned("DeathSound"), c.remains ? 1 : 0);
        EXPECT_EQ(anim->get_bool("Death"), c.death_pose);
        float limit = BlackSpider::corpse_seconds + 1;
        if (c.removed_after == 0) {
            game->frame(0.01f);
            EXPECT_FALSE(body);
        } else if (c.removed_after == never) {
            EXPECT_EQ(removal_time(body, 0.05f, limit), never);
        } else {
            EXPECT_NEAR(removal_time(body, 0.05f, limit), c.removed_after, 0.06f);
        }
    }
}

TEST_F(Spiders, ABlackSpiderCutDownLiesStill) {
    auto* s = spider<BlackSpider>();
    s->IsGhostMovable = true;
    s->Speed = 2;
    s->defaultSpeed = 2;
    game->frame(0.1f);
    s->on_trigger_enter(toucher("Sword"));
    float x = s->object().position().x;
    frames(50, 0.1f);
    EXPECT_FLOAT_EQ(s->object().position().x, x);
    EXPECT_TRUE(s->anim->get_bool("Death"));
}

TEST_F(Spiders, TheStopZoneHaltsTheBlackSpiderWhileTheHeroIsInside) {
    auto* s = spider<BlackSpider>();
    s->IsGhostMovable = true;
    s->Speed = 2;
    auto* zone = add<SpiderStop>(at("Zone", {0, 0, 0}));
    zone->ThisSpider = s;
    Collider& hero = toucher("Player");
    game->frame(0.1f);
    float x = s->object().position().x;
    game->frame(0.1f);
    EXPECT_LT(s->object().position().x, x);  // patrols left at Speed

    zone->on_trigger_enter(hero);
    game->frame(0.1f);
    EXPECT_FLOAT_EQ(s->defaultSpeed, 0);
    EXPECT_TRUE(s->anim->get_bool("Attack"));
    x = s->object().position().x;
    game->frame(0.1f);
    EXPECT_FLOAT_EQ(s->object().position().x, x);

    zone->on_trigger_exit(hero);
    game->frame(0.1f);
    EXPECT_FLOAT_EQ(s->defaultSpeed, 2);
    EXPECT_FALSE(s->anim->get_bool("Attack"));
}

TEST_F(Spiders, AStopZoneWhoseSpiderIsGoneStaysQuiet) {
    auto* s = spider<BlackSpider>();
    auto* zone = add<SpiderStop>(at("Zone", {0, 0, 0}));
    zone->ThisSpider = s;
    game->frame(0.1f);
    s->on_trigger_enter(toucher("Arrow"));
    game->frame(0.1f);
    std::size_t lines = log.lines().size();
    zone->on_trigger_enter(toucher("Player"));
    frames(10, 0.1f);
    zone->on_trigger_exit(toucher("Player"));
    EXPECT_EQ(log.lines().size(), lines);
}

TEST_F(Spiders, PatrolMarkersMirrorBothSpiders) {
    for (bool black : {false, true}) {
        SCOPED_TRACE(black ? "BlackSpider" : "Spider");
        game->reset();
        auto check = [&](auto* s) {
            s->IsGhostMovable = true;
            s->defaultSpeed = 1;
            s->Speed = 1;
            s->ScaleX = 2;
            s->ScaleY = 3;
            Object& o = s->object();
            game->frame(0.1f);
            float x = o.position().x;
            game->frame(0.1f);
            EXPECT_LT(o.position().x, x);
            s->on_trigger_enter(toucher("MonsterRotationPoint"));
            EXPECT_TRUE(s->Rotated);
            EXPECT_EQ(o.local_scale(), Vec3(-2, 3, 1));
            x = o.position().x;
            game->frame(0.1f);
            EXPECT_GT(o.position().x, x);
            s->on_trigger_enter(toucher("MonsterRotationPointTwo"));
            EXPECT_FALSE(s->Rotated);
            EXPECT_EQ(o.local_scale(), Vec3(2, 3, 1));
        };
        if (black) check(spider<BlackSpider>());
        else check(spider<Spider>());
    }
}

// A shot fired from the origin at a hero standing at (3, 4).
struct Shot : Spiders {
    Shot() {
        hero_body = at("Ivor", {3, 4, 0}, "Player");
        hero = add<ivor>(hero_body);
        game->values<ArmorBar>().armor = 50;
        Object* o = at("Bullet", {0, 0, 0});
        auto* rb = add<RigidBody>(o);
        rb->set_gravity_scale(0);
        bullet = add<SpiderBullet>(o);
        bullet->crashEfect = templ("Splash");
        body = o;
    }
    Collider& hero_box() {
        auto* box = add<BoxCollider>(hero_body);
        return *box;
    }
    Object* hero_body = nullptr;
    ivor* hero = nullptr;
    SpiderBullet* bullet = nullptr;
    ObjectRef body;
};

TEST_F(Shot, FliesAtTheHeroAtItsSpeed) {
    game->frame(0.01f);
    EXPECT_NEAR(bullet->moveDirection.x, 4.2f, 1e-4f);
    EXPECT_NEAR(bullet->moveDirection.y, 5.6f, 1e-4f);
    EXPECT_NEAR(body->get<RigidBody>()->velocity().length(), 7, 1e-3f);
}

TEST_F(Shot, AHeroAtAnotherDepthIsShotAtFullSpeed) {
    hero_body->set_position({3, 4, -90});
    game->frame(0.01f);
    EXPECT_NEAR(bullet->moveDirection.length(), 7, 1e-4f);
}

TEST_F(Shot, HurtsTheHeroOnceAndLeavesNoSplash) {
    game->frame(0.01f);
    Collider& box = hero_box();
    bullet->on_trigger_enter(box);
    bullet->on_trigger_enter(box);  // a second collider of the hero in the same step
    EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, 45);
    game->frame(0.01f);
    EXPECT_FALSE(body);
    EXPECT_EQ(spawned("Splash"), 0);
}

TEST_F(Shot, SplashesOnGroundShieldAndSword) {
    for (const char* tag : {"Ground", "Block", "Sword"}) {
        SCOPED_TRACE(tag);
        game->reset();
        Object* o = at("Bullet", {0, 0, 0});
        add<RigidBody>(o)->set_gravity_scale(0);
        auto* b = add<SpiderBullet>(o);
        b->crashEfect = templ("Splash");
        add<ivor>(at("Ivor", {3, 4, 0}, "Player"));
        ObjectRef ref(o);
        game->frame(0.01f);
        log.mark();
        b->on_trigger_enter(toucher(tag));
        b->on_trigger_enter(toucher(tag));
        EXPECT_EQ(count("Hit on Ground!"), 1);
        EXPECT_EQ(spawned("Splash"), 1);
        game->frame(0.01f);
        EXPECT_FALSE(ref);
    }
}

TEST_F(Shot, OtherContactsAreIgnoredAndAnUntouchedShotGoesAfterThreeSeconds) {
    game->frame(0.01f);
    bullet->on_trigger_enter(toucher("Enemy"));
    EXPECT_NEAR(removal_time(body, 0.05f), SpiderBullet::lifetime, 0.06f);
    EXPECT_EQ(spawned("Splash"), 0);
    EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, 50);
}

TEST_F(Spiders, ACutDownSpiderLeavesOneHeartAtItsScenesPoint) {
    Object* o = at("Spider", {5, 5, 0});
    auto* s = add<newspiderscript>(o);
    Object* blood = at("Blood", {5, 5, 0});
    blood->set_active(false);
    s->Blood = blood;
    s->hearts = templ("Heart");
    s->timeToDestroy = 1;
    ObjectRef ref(o);
    game->frame(0.01f);
    s->on_trigger_enter(toucher("Sword"));
    game->frame(0.01f);
    s->on_trigger_enter(toucher("Sword"));
    EXPECT_TRUE(blood->active());
    EXPECT_EQ(spawned("Heart"), 1);
    for (auto& h : game->objects())
        if (h->name == "Heart") {
            EXPECT_EQ(h->position(), Vec3(278.36f, -166, 0));
        }
    EXPECT_NEAR(removal_time(ref, 0.05f), 1 - 0.01f, 0.06f);
}

TEST_F(Spiders, OnlyASwordCutsTheHeartSpider) {
    auto* s = add<newspiderscript>(at("Spider", {0, 0, 0}));
    s->hearts = templ("Heart");
    ObjectRef ref(&s->object());
    game->frame(0.01f);
    s->on_trigger_enter(toucher("Arrow"));
    EXPECT_EQ(removal_time(ref, 0.05f, 2), never);
    EXPECT_EQ(spawned("Heart"), 0);
}

}  // namespace
}  // namespace saga
