/*
 * Checks three talk scripts: the dwarf's four pages, a character's two-page window and a hint
 * scroll. Each hides controls while it is open and must give them back on closing, so the fixtures
 * wire named objects into the script's fields and the tests compare their own active flags as
 * lists. Some steps are called as methods, the way buttons would, and others arrive as a pointer
 * press through the game. Two tests empty one field at a time to prove that a missing reference
 * costs a log line and nothing else.
 */
#include "story/dialogs.h"

#include <string>
#include <vector>

#include "story/story_fixture.h"

namespace saga {
namespace {

struct DialogTest : StoryFixture {
    // Gives the active flags in the order of the arguments. Every reference is followed without a
    // check, so all of them must be set when this is called.
    static std::vector<bool> shown(std::initializer_list<ObjectRef> objects) {
        std::vector<bool> v;
        for (const ObjectRef& o : objects) v.push_back(o->active_self());
        return v;
    }
};

// Starts in the middle of a talk: what closing should show is hidden and what it should hide is
// shown, so each change is visible to the tests.
struct DwarfDialogTest : DialogTest {
    DwarfDialogTest() {
        d = add<DworfDialog>(object("Dwarf"));
        // Open on page 1 with the controls hidden, as the scene opens it.
        d->DownButtonsUI = made("DownButtons", false);
        d->AttackUI = made("AttackButton", false);
        d->AllDialog = made("AllDialog");
        d->HideDialog1 = made("Page1");
        // One object in two fields: the step that shows a page uses ShowDialog2 and the step that
        // turns it away uses HideDialog2. Wiring two objects here would leave page 2 up after the
        // turn.
        d->ShowDialog2 = d->HideDialog2 = made("Page2", false);
        d->ShowDialog3 = d->HideDialog3 = made("Page3", false);
        d->ShowDialog4 = made("Page4", false);
        d->KeyToCave = made("Key", false);
        d->HideDialogIcon = made("TalkIcon");
        d->Sound = made("Sound", false);
    }
    // Page 1 is known only by its Hide field; pages 2 and 3 are read through the Show field, which
    // holds the same object as the Hide one.
    std::vector<bool> pages() const { return shown({d->HideDialog1, d->ShowDialog2, d->ShowDialog3, d->ShowDialog4}); }
    DworfDialog* d = nullptr;
};

TEST_F(DwarfDialogTest, PagesTurnInOrderAndTheLastCloseReArmsPageOne) {
    d->Dialog1();
    EXPECT_EQ(pages(), (std::vector<bool>{false, true, false, false}));
    d->Dialog2();
    EXPECT_EQ(pages(), (std::vector<bool>{false, false, true, false}));
    d->Dialog3();
    EXPECT_EQ(pages(), (std::vector<bool>{false, false, false, true}));
    d->ShowKeyToCave();
    EXPECT_TRUE(d->KeyToCave->active_self());
    d->CloseDialog4();
    // Page 1 is switched on again although the whole dialog is hidden below, so that the next
    // opening starts from it rather than from page 4.
    EXPECT_EQ(pages(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(shown({d->DownButtonsUI, d->AttackUI, d->Sound}), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(shown({d->AllDialog, d->HideDialogIcon}), (std::vector<bool>{false, false}));
}

TEST_F(DwarfDialogTest, ClosingEarlyGivesBackTheControlsWithoutReArming) {
    d->Dialog1();
    // Unlike CloseDialog4, this leaves the pages as they are (page 2 stays on), keeps the talk
    // icon and doesn't turn on the sound.
    d->CloseDialog();
    EXPECT_FALSE(d->AllDialog->active_self());
    EXPECT_EQ(shown({d->DownButtonsUI, d->AttackUI}), (std::vector<bool>{true, true}));
    EXPECT_EQ(pages(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(shown({d->HideDialogIcon, d->Sound}), (std::vector<bool>{true, false}));
}

// The opposite start to the dwarf's: the window is closed and all nine HUD pieces are shown, so a
// press has everything to hide.
struct CharacterDialogTest : DialogTest {
    CharacterDialogTest() {
        Object* character = object("Character");
        add<BoxCollider>(character);
        d = add<Dialogs_UI>(character);
        d->DialogWindow = made("Window", false);
        d->Dialog_1 = made("Page1", false);
        d->Dialog_2 = made("Page2", false);
        d->key = made("KeyIcon");
        d->Counter = made("Gold");
        d->H_Bar = made("HealthBar");
        d->Mana_bar = made("ManaBar");
        d->Menu = made("Menu");
        d->Attack = made("Attack");
        d->Spear = made("Spear");
        d->Navigation = made("Navigation");
        d->Panel_Couner = made("CounterPanel");
        // Lets the script start before a test presses the character.
        game->frame(0.01f);
    }
    // Nine entries, in step with the nine-long `all` and `none` lists; a new HUD piece has to be
    // added here, to those lists and to the table of pieces below.
    std::vector<bool> hud() const {
        return shown({d->key, d->Counter, d->H_Bar, d->Mana_bar, d->Menu, d->Attack, d->Spear, d->Navigation,
                      d->Panel_Couner});
    }
    std::vector<bool> window() const { return shown({d->DialogWindow, d->Dialog_1, d->Dialog_2}); }
    Dialogs_UI* d = nullptr;
};

TEST_F(CharacterDialogTest, APressOpensPageOneThePageButtonTurnsThenClosesAndEveryGaugeComesBack) {
    const std::vector<bool> all(9, true), none(9, false);
    // Sent through the game to the character's object, so the path from a press to the script is
    // tested too; the next test calls OnMouseDown directly.
    game->pointer_down(&d->object());
    EXPECT_EQ(hud(), none);
    EXPECT_EQ(window(), (std::vector<bool>{true, true, false}));
    d->SecondDialog();
    EXPECT_EQ(hud(), none);
    EXPECT_EQ(window(), (std::vector<bool>{true, false, true}));
    // The same method turns and closes: the first call goes from page 1 to page 2, and the second
    // shuts the window.
    d->SecondDialog();
    EXPECT_EQ(window(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(hud(), all);  // the health and mana bars too: a dialog must not cost the gauges

    // A second talk goes the same way.
    game->pointer_down(&d->object());
    d->SecondDialog();
    d->SecondDialog();
    EXPECT_EQ(hud(), all);
}

TEST_F(CharacterDialogTest, PressingAgainOnPageTwoBringsPageOneBackOverIt) {
    d->OnMouseDown();
    d->SecondDialog();
    d->OnMouseDown();
    // A press shows page 1 without hiding page 2, so both are on for a moment.
    EXPECT_EQ(window(), (std::vector<bool>{true, true, true}));
    // With page 1 back, the button turns again instead of closing, and the window stays open.
    d->SecondDialog();
    EXPECT_EQ(window(), (std::vector<bool>{true, false, true}));
}

// The HUD a talk hides, one piece at a time left unset in the scene: the talk still opens its
// window, turns and closes, everything else comes back, and the log names the empty field.
TEST_F(CharacterDialogTest, AnEmptyHudReferenceIsNamedAndCostsNothingElse) {
    struct Piece {
        // A pointer to member, so that one loop can empty, compare and refill any of the nine
        // fields.
        ObjectRef Dialogs_UI::*field;
        const char* name;
    };
    const Piece pieces[] = {{&Dialogs_UI::key, "key"},         {&Dialogs_UI::Counter, "Counter"},
                            {&Dialogs_UI::H_Bar, "H_Bar"},     {&Dialogs_UI::Mana_bar, "Mana_bar"},
                            {&Dialogs_UI::Menu, "Menu"},       {&Dialogs_UI::Attack, "Attack"},
                            {&Dialogs_UI::Spear, "Spear"},     {&Dialogs_UI::Navigation, "Navigation"},
                            {&Dialogs_UI::Panel_Couner, "Panel_Couner"}};
    Dialogs_UI& talk = *d;
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.name);
        std::vector<ObjectRef> hud_objects;
        // Gathers the eight other pieces, which must still be hidden and shown as usual; the
        // emptied one can't be followed and is left out.
        for (const Piece& other : pieces)
            if (other.field != piece.field) hud_objects.push_back(talk.*other.field);
        talk.*piece.field = nullptr;
        log.mark();
        game->pointer_down(&talk.object());
        EXPECT_EQ(window(), (std::vector<bool>{true, true, false}));
        for (const ObjectRef& o : hud_objects) EXPECT_FALSE(o->active_self()) << o->name;
        // Counted before the talk is closed, so the single line belongs to the hiding. It names
        // the field and the object that carries the script.
        EXPECT_EQ(count(std::string("Missing reference: Dialogs_UI.") + piece.name +
                        " is not set on Character (hiding it skipped)"),
                  1);
        talk.SecondDialog();
        talk.SecondDialog();
        EXPECT_EQ(window(), (std::vector<bool>{false, false, false}));
        for (const ObjectRef& o : hud_objects) EXPECT_TRUE(o->active_self()) << o->name;
        // Refills the field with a new shown object. Otherwise the next round would follow an
        // empty reference when it checks this piece among the others.
        talk.*piece.field = made(piece.name);
    }
}

// The dwarf's last closing gives the controls back whichever object it changes is left unset.
TEST_F(DwarfDialogTest, AnEmptyReferenceInTheLastCloseNeverKeepsTheControlsAway) {
    struct Piece {
        ObjectRef DworfDialog::*field;
        const char* line;
    };
    // AttackUI and HideDialog1 are no rows here because they are what the test reads to see that
    // the closing went through to its end.
    const Piece pieces[] = {
        {&DworfDialog::ShowDialog4, "Missing reference: DworfDialog.ShowDialog4 is not set on Dwarf (hiding it skipped)"},
        {&DworfDialog::DownButtonsUI, "Missing reference: DworfDialog.DownButtonsUI is not set on Dwarf (showing it skipped)"},
        {&DworfDialog::AllDialog, "Missing reference: DworfDialog.AllDialog is not set on Dwarf (hiding it skipped)"},
        {&DworfDialog::Sound, "Missing reference: DworfDialog.Sound is not set on Dwarf (showing it skipped)"},
    };
    DworfDialog& dwarf = *d;
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.line);
        ObjectRef kept = dwarf.*piece.field;
        dwarf.*piece.field = nullptr;
        // The round before left both of these shown; hiding them again makes every closing prove
        // itself.
        dwarf.AttackUI->set_active(false);
        dwarf.HideDialog1->set_active(false);
        log.mark();
        dwarf.CloseDialog4();
        EXPECT_TRUE(dwarf.AttackUI->active_self());
        EXPECT_TRUE(dwarf.HideDialog1->active_self());
        EXPECT_EQ(count(piece.line), 1);
        // Puts the same object back, so that only one field is empty in any round.
        dwarf.*piece.field = kept;
    }
}

struct HintScrollTest : DialogTest {
    // The menu starts closed with the controls and the sound object on, and one frame lets the
    // script start before the first press.
    HintScrollTest() {
        Object* scroll = object("Scroll");
        add<BoxCollider>(scroll);
        d = add<DialogScrollOpen>(scroll);
        d->dialogMenu = made("Menu", false);
        d->NavigationBtn = made("Navigation");
        d->HealsBur = made("HealthBar");
        d->Attack = made("Attack");
        d->ThisHint = made("Hint");
        d->Sound = made("Sound");
        game->frame(0.01f);
    }
    // The four things that give way to the menu. The sound object is left out because a press
    // switches it off and its return is not part of this check.
    std::vector<bool> controls() const { return shown({d->NavigationBtn, d->HealsBur, d->Attack, d->ThisHint}); }
    DialogScrollOpen* d = nullptr;
};

TEST_F(HintScrollTest, EveryPressOpensTheMenuOnlyContinueClosesIt) {
    const std::vector<bool> all(4, true), none(4, false);
    game->pointer_down(&d->object());
    EXPECT_TRUE(d->dialogMenu->active_self());
    EXPECT_EQ(controls(), none);
    EXPECT_FALSE(d->Sound->active_self());
    // The menu is open at this point and the flag is still false, so `isShown` can't be used to
    // tell whether the menu is open.
    EXPECT_FALSE(d->isShown);
    // Opening an open menu must leave it open: a version that toggled would close it here and
    // bring the controls back.
    d->OpenHint();
    EXPECT_TRUE(d->dialogMenu->active_self());
    EXPECT_EQ(controls(), none);
    d->Continue();
    EXPECT_FALSE(d->dialogMenu->active_self());
    EXPECT_EQ(controls(), all);
}

}  // namespace
}  // namespace saga
