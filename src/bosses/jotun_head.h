#pragma once

#include "hero/ivor.h"
#include "platform/animator.h"
#include "platform/object.h"
#include "platform/slider.h"
#include "platform/sound_source.h"

namespace saga {

// The giant's head: its health is the whole fight's. It is hurt through itself, its heart and its
// horns, passes through its phases as the health falls, and is remembered as beaten in the save
// store so that a later start hides it and opens its gates. Over a fallen hero it neither slams nor
// throws again: it idles on.
class Jotun_Head : public Behaviour {
    SAGA_CLASS(Jotun_Head, Behaviour)
public:
    static void bind(ClassBuilder<Jotun_Head>& c);
    float health = 0;
    Ref<Slider> healthBar;
    ObjectRef damageEffect;
    ObjectRef support;  // shown from 6000 health down
    ObjectRef Boss;
    ObjectRef LevelGates;
    Ref<Animator> anim;
    int JotunState = 0;  // as saved when the fight starts: 1 = beaten
    Ref<SoundSource> hit1;
    Ref<SoundSource> hit2;
    Ref<SoundSource> hit3;
    Ref<SoundSource> hit4;
    Ref<SoundSource> damaged1;
    Ref<SoundSource> damaged2;

    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;
    void hit_sounds();

private:
    // The victory's actions are taken once: the gates are gone after the first time, and the
    // death animation and the save need no repeating.
    bool beaten_ = false;
    Ref<ivor> hero_;  // found at the first look
};

}  // namespace saga
