#pragma once

#include "hero/ivor.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/sound_source.h"

namespace saga {

// The runic gate: opens once the three rune stones are collected, and stays open for good.
class RunicGates : public Behaviour {
    SAGA_CLASS(RunicGates, Behaviour)
public:
    static void bind(ClassBuilder<RunicGates>& c);
    ObjectRef fehu;
    ObjectRef ansuz;
    ObjectRef thurisaz;
    bool FehuOn = false;
    bool AnsuzOn = false;
    bool ThurisazOn = false;
    ObjectRef fehu_object;
    ObjectRef ansuz_object;
    ObjectRef thurisaz_object;
    Ref<Animator> anim;
    ObjectRef openSound;
    ObjectRef HintTrigger;
    int opened = 0;

    void start() override;
    void on_trigger_enter(Collider& other) override;

private:
    void open();
};

// One rune stone: the hero picking it up lights its rune on the gate.
class KeyRunes : public Behaviour {
    SAGA_CLASS(KeyRunes, Behaviour)
public:
    static void bind(ClassBuilder<KeyRunes>& c);
    Ref<SoundSource> sound;
    Ref<ivor> Ivor;
    Ref<RunicGates> RG;
    bool fehu = false;
    bool ansuz = false;
    bool thurisaz = false;

    void start() override;
    void on_trigger_enter(Collider& other) override;

private:
    void collect(bool& on, const ObjectRef& symbol);
};

}  // namespace saga
