/*
 * Checks gates, keys, rune stones and the toll bridge by building small scenes, calling the
 * trigger handlers by hand and reading back what changed. GatesTest holds the shared builders, and
 * the key, rune and troll fixtures extend it. Results are read from animator parameters, active
 * flags, the log, the purse and the store. The store outlives game->reset(), so a reset followed
 * by a second build stands for loading the scene again, while a test that needs a clean store must
 * empty it itself.
 */
#include "economy/purse.h"
#include "platform/animator.h"
#include "progress/game_master.h"
#include "world/gates.h"
#include "world/keys.h"
#include "world/mechanism_fixture.h"
#include "world/runic_gates.h"
#include "world/troll_guardian.h"

namespace saga {
namespace {

struct GatesTest : MechanismFixture {
    // Returned as the Hub base, through which KeyCave is read and set. Each test that builds a
    // gate calls this first, so the hub is already in the scene when the gate starts.
    Hub* hub() { return add<GameMaster>(object("GM", "GM")); }

    Gates* gate() {
        Object* o = object("Gate");
        // There are no transitions to use up the trigger, so OpenGate stays set once fired and
        // opened() can read it at any later point.
        add<Animator>(o)->controller = animation({{"parameters", {{{"name", "OpenGate"}, {"type", "trigger"}}}},
                                                  {"states", {{{"name", "Closed"}}}}});
        auto* g = add<Gates>(o);
        // The hint and both sounds begin inactive, so finding one active proves that the gate
        // switched it on.
        g->Hint = hidden("Hint");
        g->Sounds = hidden("Opening");
        g->Sounds2 = hidden("Locked");
        g->start();
        return g;
    }
    bool opened(Gates* g) { return g->anim->get_trigger("OpenGate"); }

    // The caller must run start() itself, after the store and the hub hold what the icon should
    // find. The grey set here differs from ActiveColor, so shown() is false until the icon changes
    // its colour.
    KeyUI* key_icon() {
        auto* k = add<KeyUI>(object("KeyIcon"));
        k->key = add<Image>(object("Icon"));
        k->key->color = {0.2f, 0.2f, 0.2f, 1};
        k->ActiveColor = {1, 0.8f, 0, 1};
        return k;
    }
    bool shown(KeyUI* k) { return k->key->color == k->ActiveColor; }
};

// ---------------------------------------------------------------- the cave gate and its keys

TEST_F(GatesTest, TheCaveGateOpensOnlyForTheHeroHoldingAKey) {
    struct Case {
        const char* who;
        bool own_key, cave_key;
        bool opens, hints;
    };
    // Either key alone is enough: the gate's own keyTaked or the hub's KeyCave. With neither, the
    // hero gets the hint and the locked sound; the enemy gets no reaction even with both keys.
    const Case cases[] = {
        {"Player", false, false, false, true}, {"Player", true, false, true, false},
        {"Player", false, true, true, false},  {"Enemy", true, true, false, false},
    };
    for (const Case& c : cases) {
        game->reset();
        hub()->KeyCave = c.cave_key;
        Gates* g = gate();
        g->keyTaked = c.own_key;
        g->on_trigger_enter(toucher(c.who));
        EXPECT_EQ(opened(g), c.opens) << c.who << c.own_key << c.cave_key;
        EXPECT_EQ(g->Sounds->active_self(), c.opens) << c.who << c.own_key << c.cave_key;
        EXPECT_EQ(g->Hint->active_self(), c.hints) << c.who << c.own_key << c.cave_key;
        EXPECT_EQ(g->Sounds2->active_self(), c.hints) << c.who << c.own_key << c.cave_key;
    }
}

TEST_F(GatesTest, TheHintGoesWhenTheHeroLeavesTheLockedGate) {
    hub();
    Gates* g = gate();
    Collider& hero = toucher("Player");
    g->on_trigger_enter(hero);
    // The enemy's exit comes first, while the hint is up, to show that only the hero's leaving
    // clears it.
    g->on_trigger_exit(toucher("Enemy"));
    EXPECT_TRUE(g->Hint->active_self());
    g->on_trigger_exit(hero);
    EXPECT_FALSE(g->Hint->active_self());
    EXPECT_FALSE(g->Sounds2->active_self());
}

TEST_F(GatesTest, AGateKeyIsTakenByTheHeroAlone) {
    hub();
    Gates* g = gate();
    auto* k = add<GatesKey>(object("GateKey"));
    k->gate = g;
    // The other tags go before the hero because keyTaked would stay true once set and spoil the
    // later checks.
    for (const char* other : {"Enemy", "Arrow", "Object", "Sword"}) {
        k->on_trigger_enter(toucher(other));
        EXPECT_FALSE(g->keyTaked) << other;
    }
    k->on_trigger_enter(toucher("Player"));
    EXPECT_TRUE(g->keyTaked);
    // KeyCave was never set here, so the gate opens through keyTaked alone.
    g->on_trigger_enter(toucher("Player"));
    EXPECT_TRUE(opened(g));
}

struct KeyTest : GatesTest {
    Key* key(KeyUI* icon) {
        Object* o = object("CaveKey");
        auto* k = add<Key>(o);
        k->KC = add<KeyController>(object("Lock"));
        // The template is inactive and copies() counts active objects only, so the template itself
        // is not counted as a spawned effect.
        k->Effect = prefab("Sparkle");
        k->ThisObject = o;
        k->KUI = icon;
        o->set_position({3, 4, 0});
        k->start();
        return k;
    }
};

TEST_F(KeyTest, TheHeroPicksUpTheCaveKeyForTheHubAndTheIcon) {
    Hub* gm = hub();
    KeyUI* icon = key_icon();
    icon->start();
    Key* k = key(icon);
    // The enemy touches first, while a wrong pickup would still show in the hub and the icon.
    k->on_trigger_enter(toucher("Enemy"));
    EXPECT_FALSE(gm->KeyCave);
    EXPECT_FALSE(shown(icon));
    k->on_trigger_enter(toucher("Player"));
    EXPECT_TRUE(k->KC->IsOpened);
    EXPECT_TRUE(gm->KeyCave);
    EXPECT_TRUE(icon->KeyTaked);
    EXPECT_TRUE(shown(icon));
    // The object is only marked for destruction at this point, which is why k can still be read
    // after the pickup.
    EXPECT_TRUE(k->object().destroy_pending());
    EXPECT_EQ(copies("Sparkle"), 1);
    // This gate is built after the pickup and its own keyTaked is not set, so it can open only
    // through the hub's KeyCave.
    Gates* g = gate();
    g->on_trigger_enter(toucher("Player"));
    EXPECT_TRUE(opened(g));
}

TEST_F(KeyTest, TheKeyTurnsOnceASecondAndCanBeUnlockedFromTheScene) {
    Key* k = key(key_icon());
    // 25 frames of 0.01 s make 0.25 s, a quarter turn at one turn per second, which brings the x
    // of the right vector to 0. Half that rate would leave about 0.71 and twice the rate would
    // give -1.
    frames(25, 0.01f);
    EXPECT_NEAR(k->object().right().x, 0, 1e-3);
    k->Unlocked();
    EXPECT_TRUE(k->KC->IsOpened);
}

TEST_F(GatesTest, TheKeyIconShowsTheHeldKeyAndHoldsItForGoodFromTheSecondQuestPhase) {
    struct Case {
        int phase;
        bool held_before;
        bool shown_and_held;
    };
    // Phases 0 and 1 leave KeyCave as it was, so in phase 1 the icon shows only a key already
    // held. From phase 2 on, starting the icon sets KeyCave even when it was false.
    for (Case c : {Case{0, false, false}, Case{1, false, false}, Case{1, true, true}, Case{2, false, true},
                   Case{5, false, true}}) {
        game->reset();
        // The phase and KeyCave must be in place before the icon starts, because the results are
        // checked straight after start() with no frame run.
        store->set_int("Q_1", c.phase);
        Hub* gm = hub();
        gm->KeyCave = c.held_before;
        KeyUI* icon = key_icon();
        icon->start();
        EXPECT_EQ(icon->questState, c.phase);
        EXPECT_EQ(shown(icon), c.shown_and_held) << c.phase << c.held_before;
        EXPECT_EQ(gm->KeyCave, c.shown_and_held) << c.phase << c.held_before;
        Gates* g = gate();
        g->on_trigger_enter(toucher("Player"));
        EXPECT_EQ(opened(g), c.shown_and_held) << c.phase << c.held_before;
    }
}

// ---------------------------------------------------------------- the runic gate

struct RunicTest : GatesTest {
    // The gate and its three stones, as a scene load builds them.
    struct Level {
        RunicGates* gate;
        KeyRunes* stones[3];
    };
    Level level() {
        Object* o = object("RunicGate");
        auto* g = add<RunicGates>(o);
        g->anim = animator("RunicAnim", {{"On", "bool"}});
        g->fehu = hidden("FehuLit");
        g->ansuz = hidden("AnsuzLit");
        g->thurisaz = hidden("ThurisazLit");
        g->openSound = hidden("OpenSound");
        g->HintTrigger = object("RuneHint");
        Level l{g, {}};
        // The index ties each stone to one gate reference and one flag: 0 is fehu, 1 is ansuz, 2
        // is thurisaz. The tests rely on the same order in stones.
        ObjectRef* places[] = {&g->fehu_object, &g->ansuz_object, &g->thurisaz_object};
        for (int i = 0; i < 3; ++i) {
            Object* stone = object("Stone");
            *places[i] = stone;
            auto* r = add<KeyRunes>(stone);
            r->RG = g;
            r->sound = add<SoundSource>(stone);
            r->fehu = i == 0;
            r->ansuz = i == 1;
            r->thurisaz = i == 2;
            l.stones[i] = r;
        }
        // Started last, with the stones already linked: after a saved opening they are expected to
        // be inactive as soon as level() returns.
        g->start();
        return l;
    }
    bool open(RunicGates* g) { return g->anim->get_bool("On"); }
};

TEST_F(RunicTest, EachStoneLightsItsOwnRuneForTheHeroOnly) {
    Level l = level();
    // Member pointers in stone order let one loop compare all three runes after each touch.
    ObjectRef RunicGates::*symbols[] = {&RunicGates::fehu, &RunicGates::ansuz, &RunicGates::thurisaz};
    bool RunicGates::*flags[] = {&RunicGates::FehuOn, &RunicGates::AnsuzOn, &RunicGates::ThurisazOn};
    for (int i = 0; i < 3; ++i) {
        l.stones[i]->on_trigger_enter(toucher("Enemy"));
        EXPECT_FALSE(l.gate->*flags[i]) << i;
        l.stones[i]->on_trigger_enter(toucher("Player"));
        for (int j = 0; j < 3; ++j) {
            // Lit runes add up. After stone 1, runes 0 and 1 must be on and rune 2 still off, so a
            // stone that lights the wrong rune fails here.
            EXPECT_EQ(l.gate->*flags[j], j <= i) << i << j;
            EXPECT_EQ((l.gate->*symbols[j])->active_self(), j <= i) << i << j;
        }
        EXPECT_EQ(l.stones[i]->sound->plays(), 1) << i;
        EXPECT_TRUE(l.stones[i]->object().destroy_pending()) << i;
    }
}

TEST_F(RunicTest, TheRunicGateOpensOnceThreeRunesAreLitAndStaysOpenAcrossAReload) {
    Level l = level();
    Collider& hero = toucher("Player");
    l.stones[0]->on_trigger_enter(hero);
    l.stones[1]->on_trigger_enter(hero);
    // With two of three runes lit, entering shows the hint and saves nothing. The check uses
    // has_key, so even a stored zero would fail.
    l.gate->on_trigger_enter(hero);
    EXPECT_EQ(count("Runic Gates Broken"), 1);
    EXPECT_FALSE(open(l.gate));
    EXPECT_TRUE(l.gate->HintTrigger->active_self());
    EXPECT_FALSE(store->has_key("RunicGate_1"));

    l.stones[2]->on_trigger_enter(hero);
    l.gate->on_trigger_enter(hero);
    EXPECT_EQ(count("Runic Gates Saved"), 1);
    EXPECT_TRUE(open(l.gate));
    EXPECT_TRUE(l.gate->openSound->active_self());
    EXPECT_FALSE(l.gate->HintTrigger->active_self());
    EXPECT_EQ(store->get_int("RunicGate_1"), 1);
    EXPECT_EQ(l.gate->opened, 1);

    game->reset();  // the scene again
    Level again = level();
    EXPECT_EQ(count("1"), 1);
    for (KeyRunes* stone : again.stones) EXPECT_FALSE(stone->object().active_self());
    // A saved gate does not open on loading. It waits for the hero to enter, then opens without
    // any stones and lights all three runes.
    EXPECT_FALSE(open(again.gate));
    again.gate->on_trigger_enter(toucher("Player"));
    EXPECT_EQ(count("Runic Gates OPENED"), 1);
    EXPECT_TRUE(open(again.gate));
    EXPECT_FALSE(again.gate->HintTrigger->active_self());
    EXPECT_TRUE(again.gate->fehu->active_self());
    EXPECT_TRUE(again.gate->ansuz->active_self());
    EXPECT_TRUE(again.gate->thurisaz->active_self());
}

TEST_F(RunicTest, RunesNotYetSavedAreCollectedAgainAfterAReload) {
    Level l = level();
    Collider& hero = toucher("Player");
    // All three runes are lit, but the save happens when the hero enters the gate, so this
    // progress is lost with the scene.
    for (KeyRunes* stone : l.stones) stone->on_trigger_enter(hero);
    game->reset();  // reloaded before the gate was entered
    // The first level() logged a 0 as well, so counting must begin again here for the second scene
    // to give exactly one.
    log.mark();
    Level again = level();
    EXPECT_EQ(count("0"), 1);
    for (KeyRunes* stone : again.stones) EXPECT_TRUE(stone->object().active_self());
    Collider& back = toucher("Player");
    again.gate->on_trigger_enter(back);
    EXPECT_EQ(count("Runic Gates Broken"), 1);
    for (KeyRunes* stone : again.stones) stone->on_trigger_enter(back);
    again.gate->on_trigger_enter(back);
    EXPECT_TRUE(open(again.gate));
    EXPECT_EQ(store->get_int("RunicGate_1"), 1);
}

// ---------------------------------------------------------------- the troll's bridge

struct TrollTest : GatesTest {
    Troll_guardian* troll() {
        auto* t = add<Troll_guardian>(object("Troll"));
        t->anim = animator("TrollAnim", {{"Opened", "bool"}, {"Hit", "trigger"}});
        t->hideWall = object("BridgeWall");
        t->dialogButton = object("TrollButton");
        t->start();
        return t;
    }
    bool bridge_open(Troll_guardian* t) {
        // All three signs must agree: the animator's bool is set, and the wall and the button are
        // both inactive. They start active, so a new bridge counts as closed.
        return t->anim->get_bool("Opened") && !t->hideWall->active_self() && !t->dialogButton->active_self();
    }
};

TEST_F(TrollTest, TheTollIsPaidFromExactlyItsPriceAndSavedWithThePurse) {
    struct Case {
        int gold;
        bool pays;
    };
    for (Case c : {Case{999, false}, Case{1000, true}, Case{1500, true}}) {
        game->reset();
        // The store survives the reset. Without this, the bridge paid for at 1000 would already be
        // open in the 1500 row.
        store->delete_all();
        log.mark();
        game->values<CoinCounter>().Amount = c.gold;
        Troll_guardian* t = troll();
        EXPECT_FALSE(bridge_open(t));
        t->OpenWay();
        EXPECT_EQ(bridge_open(t), c.pays) << c.gold;
        EXPECT_EQ(game->values<CoinCounter>().Amount, c.pays ? c.gold - 1000 : c.gold) << c.gold;
        // The default of -1 tells a purse that was never saved from one saved as empty: 1000 gold
        // pays the toll and stores 0, while 999 stores nothing.
        EXPECT_EQ(store->get_int("PlayerGold", -1), c.pays ? c.gold - 1000 : -1) << c.gold;
        EXPECT_EQ(store->get_int("OpenBridge"), c.pays ? 1 : 0) << c.gold;
        EXPECT_EQ(t->isOpened, c.pays ? 1 : 0) << c.gold;
        EXPECT_EQ(count("need more gold to cross the bridge"), c.pays ? 0 : 1) << c.gold;
    }
}

TEST_F(TrollTest, APaidBridgeIsOpenAtTheNextSceneAndIsNeverPaidTwice) {
    // One toll leaves 1500 and a second would leave 500. Since 1500 could pay again, only the
    // opened status can stop a repeated charge, both now and after the reset.
    game->values<CoinCounter>().Amount = 2500;
    Troll_guardian* t = troll();
    EXPECT_EQ(count("Troll bridge status =0"), 1);
    t->OpenWay();
    t->OpenWay();  // the offer still on screen
    EXPECT_EQ(game->values<CoinCounter>().Amount, 1500);
    game->reset();
    Troll_guardian* again = troll();
    EXPECT_TRUE(bridge_open(again));
    EXPECT_EQ(count("Troll bridge is opened, status =1"), 1);
    again->OpenWay();
    EXPECT_EQ(game->values<CoinCounter>().Amount, 1500);
}

TEST_F(TrollTest, ABridgeNeverPaidIsClosedWhateverTheGold) {
    // Gold for five tolls shows that starting the troll takes no payment and opens nothing; that
    // needs OpenWay().
    game->values<CoinCounter>().Amount = 5000;
    Troll_guardian* t = troll();
    EXPECT_FALSE(bridge_open(t));
    EXPECT_EQ(t->isOpened, 0);
    t->closeWay();
    EXPECT_TRUE(t->anim->get_trigger("Hit"));
    EXPECT_FALSE(bridge_open(t));
}

}  // namespace
}  // namespace saga
