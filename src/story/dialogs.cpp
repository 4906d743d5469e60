/*
 * Steps through dialogs by switching objects on and off, and hides game controls while some of
 * them are open. DworfDialog has one method per step and keeps no position, so the caller must
 * invoke the steps in order. Dialogs_UI keeps flags that tell its single advance method whether to
 * show the second line or to close. DialogScrollOpen opens a menu on a press and closes it through
 * Continue. The methods are registered as ops, and each way of closing turns the controls back on.
 */
#include "story/dialogs.h"

#include "platform/class_builder.h"
#include "story/objects.h"

namespace saga {

// Does not check which line is showing. The steps only switch their own pair of objects, so
// calling Dialog2 first would leave the first line visible.
void DworfDialog::Dialog1() {
    HideDialog1->set_active(false);
    ShowDialog2->set_active(true);
}

void DworfDialog::Dialog2() {
    // HideDialog2 and ShowDialog2 are separate references to the second line; both must be wired
    // to the same object, or the line shown by Dialog1 stays on screen.
    HideDialog2->set_active(false);
    ShowDialog3->set_active(true);
}

void DworfDialog::Dialog3() {
    HideDialog3->set_active(false);
    // The last line has no matching hide reference, so CloseDialog4 hides it through ShowDialog4.
    ShowDialog4->set_active(true);
}

// Each step of a closing stands alone, so that one empty reference never keeps the controls away.
void DworfDialog::CloseDialog4() {
    set_active_all(*this, {ShowDialog4}, false);
    // The controls come back early in the sequence, before the rest of the dialog is put away.
    ShowAlldisabledUI();
    set_active_all(*this, {AllDialog}, false);
    // Puts the first line back after Dialog1 hid it, so the dialog can begin from there when
    // AllDialog is shown again.
    set_active_all(*this, {HideDialog1}, true);
    set_active_all(*this, {HideDialogIcon}, false);
    set_active_all(*this, {Sound}, true);
}

// Closes from any step without resetting the lines: if the third was showing, it is still the
// active one when AllDialog is shown again. The icon and Sound are left alone too.
void DworfDialog::CloseDialog() {
    set_active_all(*this, {AllDialog}, false);
    ShowAlldisabledUI();
}

void DworfDialog::ShowKeyToCave() { KeyToCave->set_active(true); }

// Shared by both closings, and also registered as an op, so it can run without closing anything.
void DworfDialog::ShowAlldisabledUI() { set_active_all(*this, {DownButtonsUI, AttackUI}, true); }

void Dialogs_UI::OnMouseDown() {
    // This list must match the one in showAll; an object added only here would stay hidden after
    // the dialog closes.
    set_active_all(*this, {key, Counter, H_Bar, Mana_bar, Menu, Attack, Spear, Navigation, Panel_Couner}, false);
    set_active_all(*this, {DialogWindow, Dialog_1}, true);
    // Arms SecondDialog to show the second line. Pressing again while the second line is up sets
    // this again and shows the first line, but does not hide Dialog_2.
    dialog_1_Shown = true;
    dialog_2_Shown = false;
}

void Dialogs_UI::SecondDialog() {
    if (dialog_1_Shown || dialog_2_Shown) {
        set_active_all(*this, {Dialog_1}, false);
        set_active_all(*this, {Dialog_2}, true);
        // Clearing the flags is what makes the next call close the dialog; left true, it would
        // show the second line again and never close.
        dialog_1_Shown = false;
        dialog_2_Shown = false;
    } else {
        // Dialog_2 is hidden along with the window, so that it is not already showing beneath the
        // first line at the next opening.
        set_active_all(*this, {DialogWindow, Dialog_2}, false);
        showAll();
    }
}

// Changes only the controls, not the window or the flags, so calling it alone leaves an open
// dialog open.
void Dialogs_UI::showAll() {
    set_active_all(*this, {key, Counter, H_Bar, Mana_bar, Menu, Attack, Spear, Navigation, Panel_Couner}, true);
}

// Opening leaves `isShown` false again, so a press always opens the menu; only Continue closes it.
void DialogScrollOpen::OnMouseDown() {
    if (isShown)
        Continue();
    else
        ShowdialogMenu();
}

// Gives the same behaviour as a press under a second op name.
void DialogScrollOpen::OpenHint() { OnMouseDown(); }

void DialogScrollOpen::ShowdialogMenu() {
    // True only while this method runs; it is false again before the method returns.
    isShown = true;
    set_active_all(*this, {dialogMenu}, true);
    set_active_all(*this, {NavigationBtn, HealsBur, Attack, ThisHint}, false);
    // Continue passes isShown as the menu's new active state, so it must be false by then or
    // Continue would leave the menu open.
    isShown = false;
    // Continue does not undo this: Sound stays hidden until something else shows it.
    set_active_all(*this, {Sound}, false);
}

void DialogScrollOpen::Continue() {
    // The same four objects that ShowdialogMenu hides; keep the two lists equal.
    set_active_all(*this, {NavigationBtn, HealsBur, Attack, ThisHint}, true);
    set_active_all(*this, {dialogMenu}, isShown);
}

// The quoted names are separate from the members they stand for, so renaming a member in code does
// not rename its registered field or op.
void DworfDialog::bind(ClassBuilder<DworfDialog>& c) {
    c.field("DownButtonsUI", &DworfDialog::DownButtonsUI, "the lower buttons, shown again when the dialog closes")
        .field("AttackUI", &DworfDialog::AttackUI, "the attack buttons, shown again when the dialog closes")
        .field("HideDialog1", &DworfDialog::HideDialog1, "the first line, hidden at the next; shown again after the last")
        .field("ShowDialog2", &DworfDialog::ShowDialog2, "the second line, shown after the first")
        .field("HideDialog2", &DworfDialog::HideDialog2, "the second line, hidden at the next")
        .field("ShowDialog3", &DworfDialog::ShowDialog3, "the third line, shown after the second")
        .field("HideDialog3", &DworfDialog::HideDialog3, "the third line, hidden at the next")
        .field("ShowDialog4", &DworfDialog::ShowDialog4, "the last line, shown after the third")
        .field("AllDialog", &DworfDialog::AllDialog, "the whole dialog, hidden when it closes")
        .field("KeyToCave", &DworfDialog::KeyToCave, "the key to the cave, shown by ShowKeyToCave")
        .field("HideDialogIcon", &DworfDialog::HideDialogIcon, "the dialog icon, hidden after the last line")
        .field("Sound", &DworfDialog::Sound, "shown after the last line")
        .op("Dialog1", &DworfDialog::Dialog1)
        .op("Dialog2", &DworfDialog::Dialog2)
        .op("Dialog3", &DworfDialog::Dialog3)
        .op("CloseDialog4", &DworfDialog::CloseDialog4)
        .op("CloseDialog", &DworfDialog::CloseDialog)
        .op("ShowKeyToCave", &DworfDialog::ShowKeyToCave)
        .op("ShowAlldisabledUI", &DworfDialog::ShowAlldisabledUI);
}

// The two flags read by SecondDialog are registered as fields, so they can hold values set from
// outside before the first press; OnMouseDown overwrites both.
void Dialogs_UI::bind(ClassBuilder<Dialogs_UI>& c) {
    c.field("DialogWindow", &Dialogs_UI::DialogWindow, "the dialog window, shown when it is pressed")
        .field("Dialog_1", &Dialogs_UI::Dialog_1, "the first line, shown when it is pressed")
        .field("Dialog_2", &Dialogs_UI::Dialog_2, "the second line, shown after the first")
        .field("key", &Dialogs_UI::key, "the key display, hidden while the dialog is open")
        .field("Counter", &Dialogs_UI::Counter, "the gold counter, hidden while the dialog is open")
        .field("H_Bar", &Dialogs_UI::H_Bar, "the health gauge, hidden while the dialog is open")
        .field("Mana_bar", &Dialogs_UI::Mana_bar, "the mana gauge, hidden while the dialog is open")
        .field("Menu", &Dialogs_UI::Menu, "the menu button, hidden while the dialog is open")
        .field("Attack", &Dialogs_UI::Attack, "the attack button, hidden while the dialog is open")
        .field("Spear", &Dialogs_UI::Spear, "the spear button, hidden while the dialog is open")
        .field("Navigation", &Dialogs_UI::Navigation, "the movement buttons, hidden while the dialog is open")
        .field("Panel_Couner", &Dialogs_UI::Panel_Couner, "the counter panel, hidden while the dialog is open")
        .field("dialog_1_Shown", &Dialogs_UI::dialog_1_Shown, "the first line is showing: the next press shows the second")
        .field("dialog_2_Shown", &Dialogs_UI::dialog_2_Shown, "as dialog_1_Shown; cleared when the dialog opens and at the second line")
        .field("dialog_3_Shown", &Dialogs_UI::dialog_3_Shown)
        .field("dialog_4_Shown", &Dialogs_UI::dialog_4_Shown)
        .op("OnMouseDown", &Dialogs_UI::OnMouseDown)
        .op("SecondDialog", &Dialogs_UI::SecondDialog)
        .op("showAll", &Dialogs_UI::showAll);
}

// isShown is registered as well: if it is set true from outside, the next press goes to Continue,
// which then shows the menu along with the controls.
void DialogScrollOpen::bind(ClassBuilder<DialogScrollOpen>& c) {
    c.field("dialogMenu", &DialogScrollOpen::dialogMenu, "the scroll's menu, shown when it is pressed")
        .field("NavigationBtn", &DialogScrollOpen::NavigationBtn, "the movement buttons, hidden while the menu is open")
        .field("HealsBur", &DialogScrollOpen::HealsBur, "the health gauge, hidden while the menu is open")
        .field("Attack", &DialogScrollOpen::Attack, "the attack button, hidden while the menu is open")
        .field("ThisHint", &DialogScrollOpen::ThisHint, "the scroll's own hint, hidden while the menu is open")
        .field("isShown", &DialogScrollOpen::isShown, "false between presses: a press always opens the menu; Continue closes it")
        .field("Sound", &DialogScrollOpen::Sound, "hidden when the menu opens")
        .op("OnMouseDown", &DialogScrollOpen::OnMouseDown)
        .op("OpenHint", &DialogScrollOpen::OpenHint)
        .op("ShowdialogMenu", &DialogScrollOpen::ShowdialogMenu)
        .op("Continue", &DialogScrollOpen::Continue);
}

}  // namespace saga
