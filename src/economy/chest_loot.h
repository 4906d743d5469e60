#pragma once

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/sound_source.h"

namespace saga {

// A chest the hero breaks open with three sword strikes; it spills its loot once and stays open
// while its scene lives.
class Chest_loot : public Behaviour {
    SAGA_CLASS(Chest_loot, Behaviour)
public:
    static void bind(ClassBuilder<Chest_loot>& c);
    ObjectRef chestOpened;
    ObjectRef chestClosed;
    TemplateRef loot;
    int health = 0;
    Ref<SoundSource> hit;
    Ref<SoundSource> opened;
    bool isOpened = false;

    void start() override;
    void on_trigger_enter(Collider& other) override;

private:
    void show_open();
};

}  // namespace saga
