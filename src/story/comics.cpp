/*
 * Tracks which comic pages have been found and keeps the book's covers in step with that. Found
 * pages live in two places: a flag in the book, which decides its cover, and an integer in the
 * save store, which outlives the scene. At start the book merges the store into its flags and
 * redraws. A pick-up asks the store whether it should still exist, and when the hero takes it,
 * calls pageFound to record the page and then comicsHandler to show the change.
 */
#include "story/comics.h"

#include <string>

#include "common/save_keys.h"
#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

// Maps a page number to its field: page 1 is index 0 and page 6 is index 5. There is no range
// check, so callers must pass 1 to 6. It returns a reference, so assigning to the result changes
// the field.
int& ComicsBeh::flag(int page) {
    int* flags[pages] = {&blocker1, &blocker2, &blocker3, &blocker4, &blocker5, &blocker6};
    return *flags[page - 1];
}

// Must list the covers in the same order as flag lists its fields, or a found page would uncover
// another one.
ObjectRef& ComicsBeh::cover(int page) {
    ObjectRef* covers[pages] = {&blocker_1, &blocker_2, &blocker_3, &blocker_4, &blocker_5, &blocker_6};
    return *covers[page - 1];
}

void ComicsBeh::start() {
    gm = game().find_tagged<GameMaster>(tags::GM);
    // Flags are only raised, never cleared, so a page the scene already marks as found stays found
    // without a save.
    for (int page = 1; page <= pages; ++page)
        if (saved(game(), page)) flag(page) = 1;
    comicsHandler();
}

void ComicsBeh::comicsHandler() {
    // Only the exact value 1 counts as found: a flag of 0 or 2 leaves the cover on.
    for (int page = 1; page <= pages; ++page) cover(page)->set_active(flag(page) != 1);
}

bool ComicsBeh::saved(Game& game, int page) { return game.store().get_int(save_keys::comics_page(page)) == 1; }

// Leaves the covers alone, so the caller has to run comicsHandler afterwards. The range test comes
// before flag, which would index outside its array for 0 or 7.
bool ComicsBeh::pageFound(int page) {
    if (page < 1 || page > pages) return false;
    flag(page) = 1;
    game().store().set_int(save_keys::comics_page(page), 1);
    return true;
}

void PickComics::start() {
    gm = game().find_tagged<GameMaster>(tags::GM);
    // Asks the store directly rather than the book, so it does not matter which of the two starts
    // first.
    if (ComicsBeh::saved(game(), comicsNumber)) game().destroy(&object());
}

void PickComics::on_trigger_enter(Collider& other) {
    // Placed before the hero test on purpose of order: moved below it, the icon would react to the
    // hero alone.
    BookIcon->set_trigger("On");
    if (!is_hero(other)) return;
    game().spawn(Effect, object().position());
    // A page numbered 7 makes pageFound return false without storing anything; both log lines are
    // written, then the redraw below changes nothing and the page is destroyed.
    if (!comics->pageFound(comicsNumber)) {
        game().log().write("Wrong number of the comics - check ComicsBeh script");
        game().log().write("Comic page " + object().path() + ": comicsNumber is " + std::to_string(comicsNumber) +
                           ", allowed 1 to 6; the page is taken and the book left as it was");
    }
    comics->comicsHandler();
    game().destroy(&object());
}

void ComicsBeh::bind(ClassBuilder<ComicsBeh>& c) {
    c.field("gm", &ComicsBeh::gm, "the game master, found when it starts")
        .field("blocker1", &ComicsBeh::blocker1, "page 1 has been found (1), from the save store when it starts")
        .field("blocker2", &ComicsBeh::blocker2, "page 2 has been found (1), from the save store when it starts")
        .field("blocker3", &ComicsBeh::blocker3, "page 3 has been found (1), from the save store when it starts")
        .field("blocker4", &ComicsBeh::blocker4, "page 4 has been found (1), from the save store when it starts")
        .field("blocker5", &ComicsBeh::blocker5, "page 5 has been found (1), from the save store when it starts")
        .field("blocker6", &ComicsBeh::blocker6, "page 6 has been found (1), from the save store when it starts")
        .field("blocker_1", &ComicsBeh::blocker_1, "covers page 1 in the book until it is found")
        .field("blocker_2", &ComicsBeh::blocker_2, "covers page 2 in the book until it is found")
        .field("blocker_3", &ComicsBeh::blocker_3, "covers page 3 in the book until it is found")
        .field("blocker_4", &ComicsBeh::blocker_4, "covers page 4 in the book until it is found")
        .field("blocker_5", &ComicsBeh::blocker_5, "covers page 5 in the book until it is found")
        .field("blocker_6", &ComicsBeh::blocker_6, "covers page 6 in the book until it is found")
        .op("comicsHandler", &ComicsBeh::comicsHandler);
}

// comicsNumber defaults to 0, which pageFound refuses, so each placed page needs its number set.
void PickComics::bind(ClassBuilder<PickComics>& c) {
    c.field("gm", &PickComics::gm, "the game master, found when it starts")
        .field("comics", &PickComics::comics, "the comics book the page is found for")
        .field("comicsNumber", &PickComics::comicsNumber, "the page it is, 1 to 6; gone when it starts if already found")
        .field("Effect", &PickComics::Effect, "spawned where the hero takes the page")
        .field("BookIcon", &PickComics::BookIcon, "the book icon's animator, set off (\"On\") by any contact");
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "On", &PickComics::BookIcon);
}

}  // namespace saga
