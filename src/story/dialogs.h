#pragma once
#include "platform/object.h"


namespace saga {

// Dialog panels: each shows its pages in order and hides the on-screen controls and gauges while
// it is open, then gives them back.

// The dwarf's four-page dialog, turned by its page buttons.
class DworfDialog : public Behaviour {
    SAGA_CLASS(DworfDialog, Behaviour)
public:
    static void bind(ClassBuilder<DworfDialog>& c);
    ObjectRef DownButtonsUI;
    ObjectRef AttackUI;
    ObjectRef HideDialog1;
    ObjectRef ShowDialog2;
    ObjectRef HideDialog2;
    ObjectRef ShowDialog3;
    ObjectRef HideDialog3;
    ObjectRef ShowDialog4;
    ObjectRef AllDialog;
    ObjectRef KeyToCave;
    ObjectRef HideDialogIcon;
    ObjectRef Sound;

    void Dialog1();
    void Dialog2();
    void Dialog3();
    // The end of the last page: page 1 is ready for the next talk and the invitation is gone.
    void CloseDialog4();
    // Closes from any page without re-arming page 1.
    void CloseDialog();
    void ShowKeyToCave();
    void ShowAlldisabledUI();
};

// A two-page dialog opened by pressing on a character; the one button turns to page 2, then
// closes.
class Dialogs_UI : public Behaviour {
    SAGA_CLASS(Dialogs_UI, Behaviour)
public:
    static void bind(ClassBuilder<Dialogs_UI>& c);
    ObjectRef DialogWindow;
    ObjectRef Dialog_1;
    ObjectRef Dialog_2;
    ObjectRef key;
    ObjectRef Counter;
    ObjectRef H_Bar;
    ObjectRef Mana_bar;
    ObjectRef Menu;
    ObjectRef Attack;
    ObjectRef Spear;
    ObjectRef Navigation;
    ObjectRef Panel_Couner;
    bool dialog_1_Shown = false;
    bool dialog_2_Shown = false;
    bool dialog_3_Shown = false;  // kept for the scenes' values; no page uses it
    bool dialog_4_Shown = false;

    void on_pointer_down() override { OnMouseDown(); }
    void OnMouseDown();
    void SecondDialog();
    // Gives back everything OnMouseDown hid, the gauges included.
    void showAll();
};

// A hint scroll: pressing it opens its menu and hides the controls until `Continue`.
class DialogScrollOpen : public Behaviour {
    SAGA_CLASS(DialogScrollOpen, Behaviour)
public:
    static void bind(ClassBuilder<DialogScrollOpen>& c);
    ObjectRef dialogMenu;
    ObjectRef NavigationBtn;
    ObjectRef HealsBur;
    ObjectRef Attack;
    ObjectRef ThisHint;
    bool isShown = false;  // true only while the menu is being opened
    ObjectRef Sound;

    void on_pointer_down() override { OnMouseDown(); }
    void OnMouseDown();
    void OpenHint();
    void ShowdialogMenu();
    void Continue();
};

}  // namespace saga
