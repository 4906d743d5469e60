/*
 * Switches scene objects on and off when a zone is entered or left, or when a registered op is
 * called. The contact handlers filter the collider by tag or by the hero test, then call
 * set_active on a wired object. No component remembers what it did, so the object's own active
 * state is the only record and repeating a call leaves the same result. Several components may be
 * wired to one object, in which case the last call decides.
 */
#include "scripting/show_hide.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Activator_Reuse::on_trigger_enter(Collider& other) {
    // The tag is tested before the flags, so a wrong setup is reported only when a body with the
    // matching tag enters.
    if (!has_tag(other, TagOfActivator.c_str())) return;
    // This case must come first: with both flags true, the next branch would otherwise show the
    // object instead of reporting the conflict. With activator true and deActivator false, control
    // passes to the second branch and the object is shown.
    if (activator && deActivator)
        game().log().write("Select only the one type (activator or deActivator)");
    else if (activator)
        theObject->set_active(true);
    else if (deActivator)
        theObject->set_active(false);
    else
        game().log().write("Select the type (activator or deActivator)");
}

void TriggerByTag::on_trigger_enter(Collider& other) {
    if (has_tag(other, TriggerTag.c_str())) ShowThis->set_active(true);
}

// The log message is about who entered, not about showThis: it is written when the collider is not
// the hero.
void ShowGO_reuse::on_trigger_enter(Collider& other) {
    if (is_hero(other))
        showThis->set_active(true);
    else
        game().log().write("nothing to show");
}

// There is no start handler, so until the hero first enters or leaves, the object stays as the
// scene set it.
void ShowIfPlayerInArea::on_trigger_enter(Collider& other) {
    if (is_hero(other)) showThis->set_active(true);
}

// Entries are not counted: if two colliders both pass as the hero, the first one to leave hides
// the object.
void ShowIfPlayerInArea::on_trigger_exit(Collider& other) {
    if (is_hero(other)) showThis->set_active(false);
}

void ShowObjTrigger::on_trigger_enter(Collider& other) {
    if (has_tag(other, TagName.c_str())) ShowThis->set_active(true);
}

// This has to run before the first entry is handled; after it, it would hide the UI while the hero
// is already inside.
void ShowBssUI::start() { showOrHideThis->set_active(false); }

void ShowBssUI::on_trigger_enter(Collider& other) {
    if (is_hero(other)) showOrHideThis->set_active(true);
}

void ShowBssUI::on_trigger_exit(Collider& other) {
    if (is_hero(other)) showOrHideThis->set_active(false);
}

// Independent of ShowSomeObj: calling one does not call the other, so a swap of two objects needs
// both calls.
void SetObjActive::HideSomeObj() { ObjWillHidden->set_active(false); }

void SetObjActive::ShowSomeObj() { ObjWillShown->set_active(true); }

// Both flags default to false, which the handler reports as an unfinished setup, so exactly one
// must be set.
void Activator_Reuse::bind(ClassBuilder<Activator_Reuse>& c) {
    c.field("activator", &Activator_Reuse::activator, "it shows the object")
        .field("deActivator", &Activator_Reuse::deActivator, "it hides the object")
        .field("TagOfActivator", &Activator_Reuse::TagOfActivator, "the tag of what sets it off")
        .field("theObject", &Activator_Reuse::theObject, "the object shown or hidden");
    // The tag it compares with, for saga check.
    c.tag_field(&Activator_Reuse::TagOfActivator);
}

void TriggerByTag::bind(ClassBuilder<TriggerByTag>& c) {
    c.field("TriggerTag", &TriggerByTag::TriggerTag, "the tag of what shows the object").field("ShowThis", &TriggerByTag::ShowThis, "shown when something so tagged enters");
    // The tag it compares with, for saga check.
    c.tag_field(&TriggerByTag::TriggerTag);
}

void ShowGO_reuse::bind(ClassBuilder<ShowGO_reuse>& c) { c.field("showThis", &ShowGO_reuse::showThis, "shown when the hero enters"); }

void ShowIfPlayerInArea::bind(ClassBuilder<ShowIfPlayerInArea>& c) {
    c.field("showThis", &ShowIfPlayerInArea::showThis, "shown while the hero is inside");
}

void ShowObjTrigger::bind(ClassBuilder<ShowObjTrigger>& c) {
    c.field("TagName", &ShowObjTrigger::TagName, "the tag of what shows the object").field("ShowThis", &ShowObjTrigger::ShowThis, "shown when something so tagged enters");
    // The tag it compares with, for saga check.
    c.tag_field(&ShowObjTrigger::TagName);
}

void ShowBssUI::bind(ClassBuilder<ShowBssUI>& c) { c.field("showOrHideThis", &ShowBssUI::showOrHideThis, "the boss's UI, shown only while the hero is in the arena"); }

// The two methods are registered as ops because no engine callback of this class calls them.
void SetObjActive::bind(ClassBuilder<SetObjActive>& c) {
    c.field("ObjWillHidden", &SetObjActive::ObjWillHidden, "hidden by HideSomeObj")
        .field("ObjWillShown", &SetObjActive::ObjWillShown, "shown by ShowSomeObj")
        .op("HideSomeObj", &SetObjActive::HideSomeObj)
        .op("ShowSomeObj", &SetObjActive::ShowSomeObj);
}

}  // namespace saga
