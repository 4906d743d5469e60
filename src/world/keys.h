#pragma once

#include "common/hub.h"
#include "platform/collider.h"
#include "platform/image.h"
#include "platform/object.h"

namespace saga {

// Holds whether a key was picked up or unlocked.
class KeyController : public Behaviour {
    SAGA_CLASS(KeyController, Behaviour)
public:
    static void bind(ClassBuilder<KeyController>& c);
    bool IsOpened = false;
};

// The HUD key icon: coloured while the cave key is held.
class KeyUI : public Behaviour {
    SAGA_CLASS(KeyUI, Behaviour)
public:
    static void bind(ClassBuilder<KeyUI>& c);
    Ref<Image> key;
    Color ActiveColor;
    bool KeyTaked = false;
    Ref<Hub> gm;
    int questState = 0;

    void start() override;
    void show_key_ui();
};

// The cave key lying in a level, turning in place until the hero picks it up.
class Key : public Behaviour {
    SAGA_CLASS(Key, Behaviour)
public:
    static void bind(ClassBuilder<Key>& c);
    ObjectRef box;
    Ref<KeyController> KC;
    TemplateRef Effect;
    ObjectRef ThisObject;
    Ref<Hub> gm;
    Ref<KeyUI> KUI;

    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;
    void Unlocked();
};

}  // namespace saga
