/*
 * Checks the comics book and the pages the hero picks up for it. A book has six covers and six
 * found flags; touching a page sets its flag, removes its cover and records it in the store, from
 * which a later book and later pages learn what was found before. The fixture wires the book, its
 * pages, the icon's animator and the sparkle template, and the tests then call the page's trigger
 * handler directly. A frame must run before a touch so that the scripts have started, and another
 * after it before removal and animation can be seen.
 */
#include "story/comics.h"

#include <string>
#include <vector>

#include "enemies/enemy_fixture.h"
#include "platform/animator.h"
#include "story/story_fixture.h"

namespace saga {
namespace {

struct ComicsTest : StoryFixture {
    ComicsTest() {
        game->set_scene_source(&templates);
        add<GameMaster>(object("GameMaster", "GM"));
        icon = add<Animator>(object("BookIcon"));
        // The machine leaves Idle only on the trigger "On", so reading "Glowing" later proves that
        // a touch set it.
        icon->controller = animation({{"parameters", {{{"name", "On"}, {"type", "trigger"}}}},
                                      {"states", {{{"name", "Idle"}}, {{"name", "Glowing"}}}},
                                      {"transitions", {{{"from", "Idle"}, {"to", "Glowing"},
                                                        {"conditions", {{{"parameter", "On"}, {"mode", "true"}}}}}}}});
    }
    // Makes a book whose scene values already mark the given pages as found. Pages are numbered
    // from 1 and must lie in 1 to 6, because they index the arrays below; the flags (blocker1) and
    // the cover objects (blocker_1) are different fields.
    ComicsBeh* book(std::initializer_list<int> found_in_scene = {}) {
        auto* b = add<ComicsBeh>(object("Book"));
        ObjectRef* covers[] = {&b->blocker_1, &b->blocker_2, &b->blocker_3, &b->blocker_4, &b->blocker_5, &b->blocker_6};
        for (int i = 0; i < 6; ++i) *covers[i] = object("Cover" + std::to_string(i + 1));
        int* flags[] = {&b->blocker1, &b->blocker2, &b->blocker3, &b->blocker4, &b->blocker5, &b->blocker6};
        for (int page : found_in_scene) *flags[page - 1] = 1;
        return b;
    }
    // The number goes in unchecked, which lets a test build a page that no book has.
    PickComics* page(ComicsBeh* b, int number) {
        auto* p = add<PickComics>(object("Page" + std::to_string(number)));
        p->comics = b;
        p->comicsNumber = number;
        p->BookIcon = icon;
        p->Effect = templates.find_template("Sparkle");
        return p;
    }
    // Counts every object of that name, whatever its state, so tests compare the number before and
    // after a touch instead of expecting a fixed one.
    int sparkles() const {
        int n = 0;
        for (auto& o : game->objects()) n += o->name == "Sparkle";
        return n;
    }
    // Which pages the book shows uncovered.
    static std::vector<bool> uncovered(ComicsBeh* b) {
        std::vector<bool> v;
        for (const ObjectRef* c : {&b->blocker_1, &b->blocker_2, &b->blocker_3, &b->blocker_4, &b->blocker_5,
                                   &b->blocker_6})
            v.push_back(!(*c)->active_self());
        // A page is uncovered when its cover is inactive; index 0 stands for page 1.
        return v;
    }
    Animator* icon = nullptr;
    NamedTemplates templates;
};

TEST_F(ComicsTest, TheBookStartsWithTheScenesPagesUncovered) {
    ComicsBeh* b = book({2, 6});
    game->frame(0.01f);
    EXPECT_EQ(uncovered(b), (std::vector<bool>{false, true, false, false, false, true}));
    // The fixture never sets `gm`, so the book must have found the game master by itself.
    EXPECT_TRUE(b->gm);
}

TEST_F(ComicsTest, APickedPageIsUncoveredAtOnceAndTheNextOneToo) {
    ComicsBeh* b = book();
    PickComics* two = page(b, 2);
    PickComics* five = page(b, 5);
    game->frame(0.01f);
    // References are taken while the pages exist: they turn false once the objects are gone, when
    // the plain pointers may no longer be used.
    ObjectRef two_ref(&two->object()), five_ref(&five->object());
    two->on_trigger_enter(*hero);
    // No frame runs between touch and check, as the cover has to go at once. The page object
    // itself goes only with the next frame.
    EXPECT_EQ(uncovered(b), (std::vector<bool>{false, true, false, false, false, false}));
    five->on_trigger_enter(*hero);
    EXPECT_EQ(uncovered(b), (std::vector<bool>{false, true, false, false, true, false}));
    EXPECT_EQ(b->blocker2, 1);
    EXPECT_EQ(b->blocker5, 1);
    game->frame(0.01f);
    EXPECT_FALSE(two_ref);
    EXPECT_FALSE(five_ref);
    EXPECT_EQ(icon->state(), "Glowing");
}

TEST_F(ComicsTest, FoundPagesStayFoundInABookMadeAnew) {
    ComicsBeh* b = book();
    PickComics* three = page(b, 3);
    game->frame(0.01f);
    three->on_trigger_enter(*hero);
    game->reset();  // a scene load: the book comes back with its scene values
    // Page 1 comes from the scene values and page 3 from the store, which survives the reset, so
    // the book must merge both rather than let one replace the other.
    ComicsBeh* again = book({1});
    game->frame(0.01f);
    EXPECT_EQ(uncovered(again), (std::vector<bool>{true, false, true, false, false, false}));
    EXPECT_EQ(again->blocker3, 1);
}

TEST_F(ComicsTest, APageFoundBeforeIsGoneFromTheLevelAndTheOthersStay) {
    // Stands for a find in an earlier session: no page is touched in this test, so the stored key
    // alone must remove page 4.
    store->set_int("Comics_4", 1);
    ComicsBeh* b = book();
    ObjectRef four(&page(b, 4)->object()), three(&page(b, 3)->object());
    game->frame(0.01f);
    game->frame(0.01f);
    EXPECT_FALSE(four);
    EXPECT_TRUE(three);
}

TEST_F(ComicsTest, AnEnemyLightsTheIconButLeavesThePage) {
    ComicsBeh* b = book();
    PickComics* four = page(b, 4);
    game->frame(0.01f);
    // The icon reacts to a touch by the enemy as well, while picking up the page is kept for the
    // hero.
    four->on_trigger_enter(*enemy);
    game->frame(0.01f);
    EXPECT_EQ(icon->state(), "Glowing");
    EXPECT_FALSE(four->object().dying());
    EXPECT_EQ(b->blocker4, 0);
    EXPECT_EQ(uncovered(b), std::vector<bool>(6, false));
}

TEST_F(ComicsTest, AWrongPageNumberIsReportedAndThePageTakenWithItsEffectAndTheBookUnchanged) {
    // 0 and 7 lie just outside the valid 1 to 6. There is no reset between rounds, so the sparkles
    // of earlier ones may remain and are taken off through `effects`.
    for (int number : {0, 7, -1}) {
        ComicsBeh* b = book();
        PickComics* wrong = page(b, number);
        ObjectRef ref(&wrong->object());
        game->frame(0.01f);
        log.mark();
        int effects = sparkles();
        wrong->on_trigger_enter(*hero);
        game->frame(0.01f);
        EXPECT_EQ(count("Wrong number of the comics - check ComicsBeh script"), 1) << number;
        EXPECT_EQ(sparkles(), effects + 1) << number;
        EXPECT_FALSE(ref) << number;
        EXPECT_EQ(uncovered(b), std::vector<bool>(6, false)) << number;
        // The book being unchanged is not enough: a page stored as found by mistake would show up
        // uncovered in the next book.
        for (int p = 1; p <= 6; ++p) EXPECT_FALSE(store->has_key("Comics_" + std::to_string(p))) << number;
    }
}

}  // namespace
}  // namespace saga
