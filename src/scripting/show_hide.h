#pragma once

#include <string>

#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// Zones and controls that show or hide a scene object; each is set up in the scene and wired to
// the object it changes. Those that show on entry and hide on exit follow the hero in and out;
// the others act one way, and what they change stays so until something else changes it.

// Shows or hides `theObject` when something tagged `TagOfActivator` enters, as set up by its two
// flags; a setup that is neither or both is reported at every contact and changes nothing.
class Activator_Reuse : public Behaviour {
    SAGA_CLASS(Activator_Reuse, Behaviour)
public:
    static void bind(ClassBuilder<Activator_Reuse>& c);
    bool activator = false;
    bool deActivator = false;
    std::string TagOfActivator;
    ObjectRef theObject;

    void on_trigger_enter(Collider& other) override;
};

class TriggerByTag : public Behaviour {
    SAGA_CLASS(TriggerByTag, Behaviour)
public:
    static void bind(ClassBuilder<TriggerByTag>& c);
    std::string TriggerTag;
    ObjectRef ShowThis;

    void on_trigger_enter(Collider& other) override;
};

// Shows its object to the hero; anything else entering is told in the log.
class ShowGO_reuse : public Behaviour {
    SAGA_CLASS(ShowGO_reuse, Behaviour)
public:
    static void bind(ClassBuilder<ShowGO_reuse>& c);
    ObjectRef showThis;

    void on_trigger_enter(Collider& other) override;
};

class ShowIfPlayerInArea : public Behaviour {
    SAGA_CLASS(ShowIfPlayerInArea, Behaviour)
public:
    static void bind(ClassBuilder<ShowIfPlayerInArea>& c);
    ObjectRef showThis;

    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
};

class ShowObjTrigger : public Behaviour {
    SAGA_CLASS(ShowObjTrigger, Behaviour)
public:
    static void bind(ClassBuilder<ShowObjTrigger>& c);
    std::string TagName;
    ObjectRef ShowThis;

    void on_trigger_enter(Collider& other) override;
};

// A boss's UI, shown only while the hero is in the arena: hidden when the zone starts, whatever
// the scene set.
class ShowBssUI : public Behaviour {
    SAGA_CLASS(ShowBssUI, Behaviour)
public:
    static void bind(ClassBuilder<ShowBssUI>& c);
    ObjectRef showOrHideThis;

    void start() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
};

// Hides one object and shows another, each when the scene invokes it.
class SetObjActive : public Behaviour {
    SAGA_CLASS(SetObjActive, Behaviour)
public:
    static void bind(ClassBuilder<SetObjActive>& c);
    ObjectRef ObjWillHidden;
    ObjectRef ObjWillShown;

    void HideSomeObj();
    void ShowSomeObj();
};

}  // namespace saga
