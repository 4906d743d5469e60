#pragma once

#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/game.h"
#include "progress/game_master.h"

namespace saga {

// The comic book: six pages, each hidden under its cover until it is found. Found pages are kept
// under "Comics_1" … "Comics_6" so that they stay found in every later scene and run.
class ComicsBeh : public Behaviour {
    SAGA_CLASS(ComicsBeh, Behaviour)
public:
    static void bind(ClassBuilder<ComicsBeh>& c);
    static constexpr int pages = 6;
    Ref<GameMaster> gm;
    int blocker1 = 0;  // 1: page 1 was found
    int blocker2 = 0;
    int blocker3 = 0;
    int blocker4 = 0;
    int blocker5 = 0;
    int blocker6 = 0;
    ObjectRef blocker_1;  // the cover over page 1
    ObjectRef blocker_2;
    ObjectRef blocker_3;
    ObjectRef blocker_4;
    ObjectRef blocker_5;
    ObjectRef blocker_6;

    // Takes the saved pages in addition to the scene's own, then shows the book.
    void start() override;
    // Covers every page not found and uncovers every page found.
    void comicsHandler();
    // Records page 1 … 6 as found, here and in the save store; false for any other number.
    bool pageFound(int page);
    // Whether page 1 … 6 was found in this or an earlier run.
    static bool saved(Game& game, int page);

private:
    int& flag(int page);  // page 1 … 6
    ObjectRef& cover(int page);
};

// A comic page lying in a level: the hero picking it up uncovers it in the book.
class PickComics : public Behaviour {
    SAGA_CLASS(PickComics, Behaviour)
public:
    static void bind(ClassBuilder<PickComics>& c);
    Ref<GameMaster> gm;
    Ref<ComicsBeh> comics;
    int comicsNumber = 0;  // 1 … 6
    TemplateRef Effect;
    Ref<Animator> BookIcon;

    // A page found before is gone from the level, so it is not found again.
    void start() override;
    // The book icon reacts to anything; only the hero takes the page, with its effect. A page
    // with a wrong number is reported and taken all the same, leaving the book as it was.
    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
