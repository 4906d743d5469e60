#pragma once

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/sound_source.h"

namespace saga {

// The mead the hero carries (up to three potions, for the run of the game) and its display: three
// potion icons and the heal button, which drinks one.
class Mjodur : public Behaviour {
    SAGA_CLASS(Mjodur, Behaviour)
public:
    static void bind(ClassBuilder<Mjodur>& c);
    static constexpr int most = 3;
    struct Values {
        int potions = 0;
    };
    ObjectRef healButton;
    ObjectRef potion1;
    ObjectRef potion2;
    ObjectRef potion3;
    Ref<SoundSource> healSound;

    void update() override;
    void showPotionUI();
    void healYourself();
};

// A potion of mead in the world, taken when the hero touches it and has room to carry it.
class PickUpMjodur : public Behaviour {
    SAGA_CLASS(PickUpMjodur, Behaviour)
public:
    static void bind(ClassBuilder<PickUpMjodur>& c);
    Ref<Mjodur> mjod;

    void start() override;
    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
