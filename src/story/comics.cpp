#include "story/comics.h"

#include <string>

#include "common/save_keys.h"
#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

int& ComicsBeh::flag(int page) {
    int* flags[pages] = {&blocker1, &blocker2, &blocker3, &blocker4, &blocker5, &blocker6};
    return *flags[page - 1];
}

ObjectRef& ComicsBeh::cover(int page) {
    ObjectRef* covers[pages] = {&blocker_1, &blocker_2, &blocker_3, &blocker_4, &blocker_5, &blocker_6};
    return *covers[page - 1];
}

void ComicsBeh::start() {
    gm = game().find_tagged<GameMaster>(tags::GM);
    for (int page = 1; page <= pages; ++page)
        if (saved(game(), page)) flag(page) = 1;
    comicsHandler();
}

void ComicsBeh::comicsHandler() {
    for (int page = 1; page <= pages; ++page) cover(page)->set_active(flag(page) != 1);
}

bool ComicsBeh::saved(Game& game, int page) { return game.store().get_int(save_keys::comics_page(page)) == 1; }

bool ComicsBeh::pageFound(int page) {
    if (page < 1 || page > pages) return false;
    flag(page) = 1;
    game().store().set_int(save_keys::comics_page(page), 1);
    return true;
}

void PickComics::start() {
    gm = game().find_tagged<GameMaster>(tags::GM);
    if (ComicsBeh::saved(game(), comicsNumber)) game().destroy(&object());
}

void PickComics::on_trigger_enter(Collider& other) {
    BookIcon->set_trigger("On");
    if (!is_hero(other)) return;
    game().spawn(Effect, object().position());
    if (!comics->pageFound(comicsNumber)) {
        game().log().write("Wrong number of the comics - check ComicsBeh script");
        game().log().write("Comic page " + object().path() + ": comicsNumber is " + std::to_string(comicsNumber) +
                           ", allowed 1 to 6; the page is taken and the book left as it was");
    }
    comics->comicsHandler();
    game().destroy(&object());
}

void ComicsBeh::bind(ClassBuilder<ComicsBeh>& c) {
    c.field("gm", &ComicsBeh::gm)
        .field("blocker1", &ComicsBeh::blocker1)
        .field("blocker2", &ComicsBeh::blocker2)
        .field("blocker3", &ComicsBeh::blocker3)
        .field("blocker4", &ComicsBeh::blocker4)
        .field("blocker5", &ComicsBeh::blocker5)
        .field("blocker6", &ComicsBeh::blocker6)
        .field("blocker_1", &ComicsBeh::blocker_1)
        .field("blocker_2", &ComicsBeh::blocker_2)
        .field("blocker_3", &ComicsBeh::blocker_3)
        .field("blocker_4", &ComicsBeh::blocker_4)
        .field("blocker_5", &ComicsBeh::blocker_5)
        .field("blocker_6", &ComicsBeh::blocker_6)
        .op("comicsHandler", &ComicsBeh::comicsHandler);
}

void PickComics::bind(ClassBuilder<PickComics>& c) {
    c.field("gm", &PickComics::gm)
        .field("comics", &PickComics::comics)
        .field("comicsNumber", &PickComics::comicsNumber)
        .field("Effect", &PickComics::Effect)
        .field("BookIcon", &PickComics::BookIcon);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "On", &PickComics::BookIcon);
}

}  // namespace saga
