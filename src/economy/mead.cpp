#include "economy/mead.h"

#include "common/tags.h"
#include "hero/gauges.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Mjodur::update() { showPotionUI(); }

void Mjodur::showPotionUI() {
    int& potions = game().values<Mjodur>().potions;
    if (potions < 0) {
        potions = 0;
        game().log().write("wrong calculation of Mjodur qantity");
        return;
    }
    if (potions > most) potions = most;
    potion1->set_active(potions >= 1);
    potion2->set_active(potions >= 2);
    potion3->set_active(potions >= 3);
    healButton->set_active(potions >= 1);
}

void Mjodur::healYourself() {
    // The heal button is hidden while there is nothing to drink, but two presses in one frame
    // come before the next display; the health gauge brings health back down to its full value.
    int& potions = game().values<Mjodur>().potions;
    if (potions < 1) return;
    game().values<Health>().health += 50;
    --potions;
    healSound->play();
}

void PickUpMjodur::start() { mjod = game().find_tagged<Mjodur>(tags::Mjod); }

void PickUpMjodur::on_trigger_enter(Collider& other) {
    if (!is_hero(other)) return;
    mjod->showPotionUI();
    // A hero who carries all the mead he can leaves the potion where it is for later.
    int& potions = game().values<Mjodur>().potions;
    if (potions >= Mjodur::most) return;
    ++potions;
    game().destroy(&object());
}

void Mjodur::bind(ClassBuilder<Mjodur>& c) {
    c.value("potions", &Values::potions, "mead potions the hero carries, 0 to 3")
        .field("healButton", &Mjodur::healButton, "the heal button, shown while he carries a potion")
        .field("potion1", &Mjodur::potion1, "first potion icon, shown while he carries at least one")
        .field("potion2", &Mjodur::potion2, "second potion icon, shown while he carries at least two")
        .field("potion3", &Mjodur::potion3, "third potion icon, shown while he carries three")
        .field("healSound", &Mjodur::healSound, "played when he drinks a potion (50 health points)")
        .op("showPotionUI", &Mjodur::showPotionUI)
        .op("healYourself", &Mjodur::healYourself);
}

void PickUpMjodur::bind(ClassBuilder<PickUpMjodur>& c) { c.field("mjod", &PickUpMjodur::mjod, "the mead display, found when it starts"); }

}  // namespace saga
