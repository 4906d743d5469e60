#include "story/dialogs.h"

#include "platform/class_builder.h"
#include "story/objects.h"

namespace saga {

void DworfDialog::Dialog1() {
    HideDialog1->set_active(false);
    ShowDialog2->set_active(true);
}

void DworfDialog::Dialog2() {
    HideDialog2->set_active(false);
    ShowDialog3->set_active(true);
}

void DworfDialog::Dialog3() {
    HideDialog3->set_active(false);
    ShowDialog4->set_active(true);
}

// Each step of a closing stands alone, so that one empty reference never keeps the controls away.
void DworfDialog::CloseDialog4() {
    set_active_all(*this, {ShowDialog4}, false);
    ShowAlldisabledUI();
    set_active_all(*this, {AllDialog}, false);
    set_active_all(*this, {HideDialog1}, true);
    set_active_all(*this, {HideDialogIcon}, false);
    set_active_all(*this, {Sound}, true);
}

void DworfDialog::CloseDialog() {
    set_active_all(*this, {AllDialog}, false);
    ShowAlldisabledUI();
}

void DworfDialog::ShowKeyToCave() { KeyToCave->set_active(true); }

void DworfDialog::ShowAlldisabledUI() { set_active_all(*this, {DownButtonsUI, AttackUI}, true); }

void Dialogs_UI::OnMouseDown() {
    set_active_all(*this, {key, Counter, H_Bar, Mana_bar, Menu, Attack, Spear, Navigation, Panel_Couner}, false);
    set_active_all(*this, {DialogWindow, Dialog_1}, true);
    dialog_1_Shown = true;
    dialog_2_Shown = false;
}

void Dialogs_UI::SecondDialog() {
    if (dialog_1_Shown || dialog_2_Shown) {
        set_active_all(*this, {Dialog_1}, false);
        set_active_all(*this, {Dialog_2}, true);
        dialog_1_Shown = false;
        dialog_2_Shown = false;
    } else {
        set_active_all(*this, {DialogWindow, Dialog_2}, false);
        showAll();
    }
}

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

void DialogScrollOpen::OpenHint() { OnMouseDown(); }

void DialogScrollOpen::ShowdialogMenu() {
    isShown = true;
    set_active_all(*this, {dialogMenu}, true);
    set_active_all(*this, {NavigationBtn, HealsBur, Attack, ThisHint}, false);
    isShown = false;
    set_active_all(*this, {Sound}, false);
}

void DialogScrollOpen::Continue() {
    set_active_all(*this, {NavigationBtn, HealsBur, Attack, ThisHint}, true);
    set_active_all(*this, {dialogMenu}, isShown);
}

void DworfDialog::bind(ClassBuilder<DworfDialog>& c) {
    c.field("DownButtonsUI", &DworfDialog::DownButtonsUI)
        .field("AttackUI", &DworfDialog::AttackUI)
        .field("HideDialog1", &DworfDialog::HideDialog1)
        .field("ShowDialog2", &DworfDialog::ShowDialog2)
        .field("HideDialog2", &DworfDialog::HideDialog2)
        .field("ShowDialog3", &DworfDialog::ShowDialog3)
        .field("HideDialog3", &DworfDialog::HideDialog3)
        .field("ShowDialog4", &DworfDialog::ShowDialog4)
        .field("AllDialog", &DworfDialog::AllDialog)
        .field("KeyToCave", &DworfDialog::KeyToCave)
        .field("HideDialogIcon", &DworfDialog::HideDialogIcon)
        .field("Sound", &DworfDialog::Sound)
        .op("Dialog1", &DworfDialog::Dialog1)
        .op("Dialog2", &DworfDialog::Dialog2)
        .op("Dialog3", &DworfDialog::Dialog3)
        .op("CloseDialog4", &DworfDialog::CloseDialog4)
        .op("CloseDialog", &DworfDialog::CloseDialog)
        .op("ShowKeyToCave", &DworfDialog::ShowKeyToCave)
        .op("ShowAlldisabledUI", &DworfDialog::ShowAlldisabledUI);
}

void Dialogs_UI::bind(ClassBuilder<Dialogs_UI>& c) {
    c.field("DialogWindow", &Dialogs_UI::DialogWindow)
        .field("Dialog_1", &Dialogs_UI::Dialog_1)
        .field("Dialog_2", &Dialogs_UI::Dialog_2)
        .field("key", &Dialogs_UI::key)
        .field("Counter", &Dialogs_UI::Counter)
        .field("H_Bar", &Dialogs_UI::H_Bar)
        .field("Mana_bar", &Dialogs_UI::Mana_bar)
        .field("Menu", &Dialogs_UI::Menu)
        .field("Attack", &Dialogs_UI::Attack)
        .field("Spear", &Dialogs_UI::Spear)
        .field("Navigation", &Dialogs_UI::Navigation)
        .field("Panel_Couner", &Dialogs_UI::Panel_Couner)
        .field("dialog_1_Shown", &Dialogs_UI::dialog_1_Shown)
        .field("dialog_2_Shown", &Dialogs_UI::dialog_2_Shown)
        .field("dialog_3_Shown", &Dialogs_UI::dialog_3_Shown)
        .field("dialog_4_Shown", &Dialogs_UI::dialog_4_Shown)
        .op("OnMouseDown", &Dialogs_UI::OnMouseDown)
        .op("SecondDialog", &Dialogs_UI::SecondDialog)
        .op("showAll", &Dialogs_UI::showAll);
}

void DialogScrollOpen::bind(ClassBuilder<DialogScrollOpen>& c) {
    c.field("dialogMenu", &DialogScrollOpen::dialogMenu)
        .field("NavigationBtn", &DialogScrollOpen::NavigationBtn)
        .field("HealsBur", &DialogScrollOpen::HealsBur)
        .field("Attack", &DialogScrollOpen::Attack)
        .field("ThisHint", &DialogScrollOpen::ThisHint)
        .field("isShown", &DialogScrollOpen::isShown)
        .field("Sound", &DialogScrollOpen::Sound)
        .op("OnMouseDown", &DialogScrollOpen::OnMouseDown)
        .op("OpenHint", &DialogScrollOpen::OpenHint)
        .op("ShowdialogMenu", &DialogScrollOpen::ShowdialogMenu)
        .op("Continue", &DialogScrollOpen::Continue);
}

}  // namespace saga
