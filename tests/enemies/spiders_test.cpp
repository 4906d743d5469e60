/*
 * Checks how spiders react to contacts, how a stop zone halts one, and how a spider's bullet aims,
 * hurts and ends. Most tests build a spider or a shot, run a frame, deliver contacts by direct
 * calls to on_trigger_enter, then read the spawned remains, the animation bools and the time until
 * removal. One shot test leaves the contacts to the physics instead. The contacts table drives a
 * single test through every row, with a reset between rows.
 */
#include <string>
#include <vector>

#include "enemies/newspiderscript.h"
#include "enemies/spider_bullet.h"
#include "enemies/spiders.h"
#include "enemy_fixture.h"
#include "hero/gauges.h"
#include "hero/ivor.h"
#include "platform/animator.h"

namespace saga {
namespace {

// The value removal_time gives for an object that outlasts the limit. It also marks table rows
// whose spider stays, so the two can be compared directly.
constexpr float never = -1;

struct Spiders : EnemyFixture {
    // Offers just the two bools the tests read back, "Death" and "Attack", with a single state to
    // rest in.
    Animator* spider_animation(Object* o) {
        auto* a = add<Animator>(o);
        a->controller = animation({{"parameters", {{{"name", "Death"}, {"type", "bool"}}, {{"name", "Attack"}, {"type", "bool"}}}},
                                   {"states", {{{"name", "Walk"}}}}});
        return a;
    }

    // Builds either spider with templates named as spawned() will look for them. The half second
    // in timeToDestroy is the delay expected in the 0.5 rows of the contacts table.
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
    // Picks the class by name: "Spider" makes the plain one and any other text the black one.
    const char* spider;
    const char* tag;
    // Zero means gone by the next frame.
    float removed_after;  // seconds (never: it stays)
    int remains;          // effects and death sounds left by two blows in one frame
    // Whether the "Death" bool is set straight after the blows, before another frame runs.
    bool death_pose;
};

// The plain spider leaves its remains once however many blows land; the black spider at each.
const SpiderContact contacts[] = {
    {"Spider", "Player", 0.5f, 0, false},
    {"Spider", "Monster Target", 0.5f, 0, false},
    {"Spider", "Arrow", 0, 1, false},
    {"Spider", "Trap", 0, 1, false},
    {"Spider", "Sword", 0, 1, false},
    {"Spider", "Ground", never, 0, false},
    {"BlackSpider", "Sword", BlackSpider::corpse_seconds, 2, true},
    {"BlackSpider", "Arrow", 0, 2, false},
    {"BlackSpider", "Trap", 0, 2, false},
    {"BlackSpider", "Player", never, 0, false},
};

// The spiders share their base's fields, each in the order its scenes know.
TEST_F(Spiders, EachSpiderKeepsItsFieldsInItsOwnOrder) {
    // The vectors are compared element by element, so a field that is moved or renamed fails the
    // test as surely as a missing one.
    const std::vector<std::string> patrol = {"anim",     "AnimTriggerName", "defaultSpeed", "Speed", "IsGhostMovable",
                                             "effect",   "Rotated",         "ScaleX",       "ScaleY", "ScaleZ",
                                             "DeathSound", "timeToDestroy"};
    // The plain spider has the same twelve fields, with its own "SM" ahead of them.
    std::vector<std::string> spider = {"SM"};
    spider.insert(spider.end(), patrol.begin(), patrol.end());
    EXPECT_EQ(field_names("Spider"), spider);
    EXPECT_EQ(field_names("BlackSpider"), patrol);
}

TEST_F(Spiders, EachContactHasItsReaction) {
    for (const auto& c : contacts) {
        SCOPED_TRACE(testing::Message() << c.spider << " touched by \"" << c.tag << "\"");
        game->reset();
        // The two classes need a common pointer type for the conditional, hence the casts to
        // Behaviour.
        Behaviour* s = std::string(c.spider) == "Spider" ? static_cast<Behaviour*>(spider<Spider>())
                                                         : static_cast<Behaviour*>(spider<BlackSpider>());
        ObjectRef body(&s->object());
        auto* anim = body->get<Animator>();
        game->frame(0.01f);
        // Two blows land before any frame can remove the spider. This separates remains left once
        // from remains left at each blow: a sword gives 1 for the plain spider and 2 for the black
        // one.
        s->on_trigger_enter(toucher(c.tag, true));
        s->on_trigger_enter(toucher(c.tag, true));
        EXPECT_EQ(spawned("Effect"), c.remains);
        EXPECT_EQ(spawned("DeathSound"), c.remains);
        // Read before the next frame, because in the rows with zero delay the animator goes with
        // its body.
        EXPECT_EQ(anim->get_bool("Death"), c.death_pose);
        // One second beyond the longest delay in the table, so a spider that stays is watched long
        // enough and the search still ends.
        float limit = BlackSpider::corpse_seconds + 1;
        if (c.removed_after == 0) {
            game->frame(0.01f);
            EXPECT_FALSE(body);
        } else if (c.removed_after == never) {
            EXPECT_EQ(removal_time(body, 0.05f, limit), never);
        } else {
            // The game is sampled every 0.05 s, so the tolerance is a little over one sample.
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
    s->on_trigger_enter(toucher("Sword", true));
    // Taken in the same frame as the blow, so any glide after it would show.
    float x = s->object().position().x;
    // This runs 5 seconds, and the spider is read afterwards, so corpse_seconds must stay longer
    // than that.
    frames(50, 0.1f);
    EXPECT_FLOAT_EQ(s->object().position().x, x);
    EXPECT_TRUE(s->anim->get_bool("Death"));
}

// Here each blow has its own frame, unlike the pair in the table, so the remains must also add up
// while the spider lies dying.
TEST_F(Spiders, EverySwordBlowOnADyingBlackSpiderLeavesItsEffectAndDeathSound) {
    auto* s = spider<BlackSpider>();
    game->frame(0.1f);
    for (int blow = 1; blow <= 3; ++blow) {
        s->on_trigger_enter(toucher("Sword", true));
        game->frame(0.1f);
        EXPECT_EQ(spawned("Effect"), blow);
        EXPECT_EQ(spawned("DeathSound"), blow);
    }
}

// defaultSpeed is the speed in effect and Speed the value it returns to: entering the zone gives
// 0, leaving it gives 2 again.
TEST_F(Spiders, TheStopZoneHaltsTheBlackSpiderWhileTheHeroIsInside) {
    auto* s = spider<BlackSpider>();
    s->IsGhostMovable = true;
    s->Speed = 2;
    auto* zone = add<SpiderStop>(at("Zone", {0, 0, 0}));
    zone->ThisSpider = s;
    Collider& hero = toucher("Player", true);
    game->frame(0.1f);
    float x = s->object().position().x;
    game->frame(0.1f);
    EXPECT_LT(s->object().position().x, x);  // patrols left at Speed

    zone->on_trigger_enter(hero);
    game->frame(0.1f);
    EXPECT_FLOAT_EQ(s->defaultSpeed, 0);
    EXPECT_TRUE(s->anim->get_bool("Attack"));
    // Read one frame after the entry, so only movement after the halt took hold would be noticed.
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
    // An arrow removes a black spider by the next frame, which leaves the zone pointing at a
    // spider that is gone.
    s->on_trigger_enter(toucher("Arrow", true));
    game->frame(0.1f);
    // An equal line count at the end shows that entering, ten frames inside and leaving wrote
    // nothing to the log.
    std::size_t lines = log.lines().size();
    zone->on_trigger_enter(toucher("Player", true));
    frames(10, 0.1f);
    zone->on_trigger_exit(toucher("Player", true));
    EXPECT_EQ(log.lines().size(), lines);
}

TEST_F(Spiders, PatrolMarkersMirrorBothSpiders) {
    for (bool black : {false, true}) {
        SCOPED_TRACE(black ? "BlackSpider" : "Spider");
        game->reset();
        // A generic lambda, because the fields are reached through the concrete spider type, which
        // differs between the two turns.
        auto check = [&](auto* s) {
            s->IsGhostMovable = true;
            // Both speeds are set, so the patrol has the same pace from its first frame on.
            s->defaultSpeed = 1;
            s->Speed = 1;
            s->ScaleX = 2;
            s->ScaleY = 3;
            Object& o = s->object();
            game->frame(0.1f);
            float x = o.position().x;
            game->frame(0.1f);
            EXPECT_LT(o.position().x, x);
            s->on_trigger_enter(toucher("MonsterRotationPoint", true));
            EXPECT_TRUE(s->Rotated);
            // Only the width changes sign; the second marker brings it back from -2 to 2.
            EXPECT_EQ(o.local_scale(), Vec3(-2, 3, 1));
            x = o.position().x;
            game->frame(0.1f);
            EXPECT_GT(o.position().x, x);
            s->on_trigger_enter(toucher("MonsterRotationPointTwo", true));
            EXPECT_FALSE(s->Rotated);
            EXPECT_EQ(o.local_scale(), Vec3(2, 3, 1));
        };
        if (black) check(spider<BlackSpider>());
        else check(spider<Spider>());
    }
}

// A shot fired from the origin at a hero standing at (3, 4).
struct Shot : Spiders {
    // The hero is 5 units away, which makes the direction an easy 3-4-5 triangle. Armor starts at
    // 50 so that a hit can be read as a difference.
    Shot() {
        hero_body = at("Ivor", {3, 4, 0}, "Player");
        hero = add<ivor>(hero_body);
        game->values<ArmorBar>().armor = 50;
        Object* o = at("Bullet", {0, 0, 0});
        auto* rb = add<RigidBody>(o);
        // Gravity would bend the flight and spoil the checks on speed.
        rb->set_gravity_scale(0);
        bullet = add<SpiderBullet>(o);
        bullet->crashEfect = templ("Splash");
        body = o;
    }
    // Adds a collider to the hero's own body, so the contact carries his tag and his components.
    // Each call adds another one.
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
    // The speed of 7 is split along the direction: 7 × 3 / 5 = 4.2 and 7 × 4 / 5 = 5.6.
    EXPECT_NEAR(bullet->moveDirection.x, 4.2f, 1e-4f);
    EXPECT_NEAR(bullet->moveDirection.y, 5.6f, 1e-4f);
    EXPECT_NEAR(body->get<RigidBody>()->velocity().length(), 7, 1e-3f);
}

// The aim takes the depth into account and the body flies in the plane: (3, 4, 12) is 13 away,
// so the shot keeps 7 × 5 / 13 of its speed in the plane.
TEST_F(Shot, AHeroAtAnotherDepthIsShotSlowerInThePlane) {
    // Moved before the first frame, so the shot takes its aim at the new place. The parts come to
    // about 1.62 and 2.15, and the length in the plane to about 2.69.
    hero_body->set_position({3, 4, 12});
    game->frame(0.01f);
    EXPECT_NEAR(bullet->moveDirection.x, 7 * 3 / 13.f, 1e-4f);
    EXPECT_NEAR(bullet->moveDirection.y, 7 * 4 / 13.f, 1e-4f);
    EXPECT_NEAR(body->get<RigidBody>()->velocity().length(), 7 * 5 / 13.f, 1e-3f);
}

TEST_F(Shot, HurtsTheHeroAndLeavesNoSplash) {
    game->frame(0.01f);
    bullet->on_trigger_enter(hero_box());
    // One hit takes 5 of the 50 armor.
    EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, 45);
    EXPECT_TRUE(body) << "removed at the end of the frame";
    game->frame(0.01f);
    EXPECT_FALSE(body);
    EXPECT_EQ(spawned("Splash"), 0);
}

// A shot fired at the hero's feet meets him and the ground in its first step: each contact acts,
// whichever of the two was made first.
TEST_F(Shot, TheHeroAndTheGroundInOneStepBothAct) {
    for (bool ground_first : {true, false}) {
        SCOPED_TRACE(ground_first ? "ground made first" : "hero made first");
        // The reset drops what the constructor built, so the scene is made again here and the
        // fixture's `hero` and `bullet` must not be used in this test.
        game->reset();
        game->values<ArmorBar>().armor = 50;
        // The ground spans heights -1.5 to -0.5 and the hero, below, -0.5 to 1.5, so they meet at
        // -0.5.
        auto make_ground = [&] { add<BoxCollider>(at("Ground", {0, -1, 0}, "Ground"))->set_size({20, 1}); };
        if (ground_first) make_ground();
        hero_body = at("Ivor", {0, 0.5f, 0}, "Player");
        add<ivor>(hero_body);
        add<BoxCollider>(hero_body)->set_size({1, 2});
        if (!ground_first) make_ground();
        // The bullet is 0.3 high and spans -0.75 to -0.45. A step of 0.02 s at speed 7 lifts it by
        // 0.14, to -0.61 to -0.31, which still crosses -0.5.
        Object* o = at("Bullet", {0, -0.6f, 0});  // still across both after its first step's flight
        add<RigidBody>(o)->set_gravity_scale(0);
        auto* box = add<BoxCollider>(o);
        box->set_size({0.3f, 0.3f});
        // As a trigger it gets its contacts from the physics step, where the order of the two is
        // not in the test's hands.
        box->set_trigger(true);
        add<SpiderBullet>(o)->crashEfect = templ("Splash");
        ObjectRef shot(o);
        log.mark();
        game->frame(0.02f);
        EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, 45);
        EXPECT_EQ(count("Hit on Ground!"), 1);
        EXPECT_EQ(spawned("Splash"), 1);
        EXPECT_FALSE(shot) << "removed at the end of the frame";
    }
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
        b->on_trigger_enter(toucher(tag, true));
        // The message is the same for all three tags, so a shield or a sword logs it too.
        EXPECT_EQ(count("Hit on Ground!"), 1);
        EXPECT_EQ(spawned("Splash"), 1);
        game->frame(0.01f);
        EXPECT_FALSE(ref);
    }
}

TEST_F(Shot, OtherContactsAreIgnoredAndAnUntouchedShotGoesAfterThreeSeconds) {
    game->frame(0.01f);
    // A touch by an enemy must neither end the shot nor shorten its life.
    bullet->on_trigger_enter(toucher("Enemy", true));
    EXPECT_NEAR(removal_time(body, 0.05f), SpiderBullet::lifetime, 0.06f);
    EXPECT_EQ(spawned("Splash"), 0);
    EXPECT_FLOAT_EQ(game->values<ArmorBar>().armor, 50);
}

TEST_F(Spiders, ACutDownSpiderLeavesOneHeartAtItsScenesPoint) {
    Object* o = at("Spider", {5, 5, 0});
    auto* s = add<newspiderscript>(o);
    Object* blood = at("Blood", {5, 5, 0});
    // Hidden at first, so finding it active later proves that the blow showed it.
    blood->set_active(false);
    s->Blood = blood;
    s->hearts = templ("Heart");
    s->timeToDestroy = 1;
    ObjectRef ref(o);
    game->frame(0.01f);
    s->on_trigger_enter(toucher("Sword", true));
    game->frame(0.01f);
    // The second blow comes a frame later, while the spider is still dying, and must not leave
    // another heart.
    s->on_trigger_enter(toucher("Sword", true));
    EXPECT_TRUE(blood->active());
    EXPECT_EQ(spawned("Heart"), 1);
    for (auto& h : game->objects())
        if (h->name == "Heart") {
            // The heart's place is fixed and does not depend on the spider, which stands at (5,
            // 5).
            EXPECT_EQ(h->position(), Vec3(278.36f, -166, -90));
        }
    // The delay runs from the first blow, and a frame of 0.01 s has passed before the measuring
    // starts.
    EXPECT_NEAR(removal_time(ref, 0.05f), 1 - 0.01f, 0.06f);
}

TEST_F(Spiders, OnlyASwordCutsTheHeartSpider) {
    auto* s = add<newspiderscript>(at("Spider", {0, 0, 0}));
    s->hearts = templ("Heart");
    ObjectRef ref(&s->object());
    game->frame(0.01f);
    // An arrow removes the other two spiders at once, but this one ignores it.
    s->on_trigger_enter(toucher("Arrow", true));
    EXPECT_EQ(removal_time(ref, 0.05f, 2), never);
    EXPECT_EQ(spawned("Heart"), 0);
}

}  // namespace
}  // namespace saga
