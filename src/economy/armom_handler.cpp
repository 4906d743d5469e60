#include "economy/armom_handler.h"

#include <algorithm>
#include <array>

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {
namespace {

// Armour points each item gives, by its number (0: nothing worn).
constexpr float helm_points[] = {0, 5, 10, 15};
constexpr float armor_points[] = {0, 40, 50};
// The cap's share of each body armour, below the points it gives; a helmet counts in full.
constexpr float armor_cap[] = {0, 30, 40};

// The number of the one worn item among `flags`, 0 for none, -1 when more than one is set.
template <std::size_t N>
int worn(const std::array<bool, N>& flags) {
    int found = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (flags[i]) found = found ? -1 : static_cast<int>(i) + 1;
    return found;
}

std::array<bool, 3> helms(const Hub& gm) { return {gm.takeHelm1, gm.takeHelm2, gm.takeHelm3}; }
std::array<bool, 2> armors(const Hub& gm) { return {gm.takeArmor1, gm.takeArmor2}; }

// Choosing the worn item takes it off; choosing another swaps it in. The points change by the
// difference between what was worn and what is worn now, and may stand above the cap until the
// next scene's gauge start brings them down to it. They never go below 0: body armour taken off
// after that start would otherwise leave less than nothing (the cap is below what it gave).
int choose(float& armor, int worn_now, int chosen, const float* points) {
    int after = worn_now == chosen ? 0 : chosen;
    armor = std::max(0.0f, armor + points[after] - points[std::max(worn_now, 0)]);
    return after;
}

}  // namespace

void ArmomHandler::start() {
    Ivor = find_hero(game());
    inventory = game().find_tagged<Inventory>(tags::Player);
    armorBar = game().find_tagged<ArmorBar>(tags::ArmorBarUI);
    gm = find_hub(game());
    maxArmor();
}

void ArmomHandler::take_helm(int helm) {
    int after = choose(game().values<ArmorBar>().armor, worn(helms(*gm)), helm, helm_points);
    gm->takeHelm1 = after == 1;
    gm->takeHelm2 = after == 2;
    gm->takeHelm3 = after == 3;
    after_change();
}

void ArmomHandler::take_armor(int armor) {
    int after = choose(game().values<ArmorBar>().armor, worn(armors(*gm)), armor, armor_points);
    gm->takeArmor1 = after == 1;
    gm->takeArmor2 = after == 2;
    after_change();
}

void ArmomHandler::after_change() {
    gm->save_worn();
    inventory->InventoryCharacterImage();
    maxArmor();
}

void ArmomHandler::maxArmor() {
    int helm = worn(helms(*gm));
    int armor = worn(armors(*gm));
    if (helm < 0 || armor < 0) return;
    gm->currentMaxArmor = armor_cap[armor] + helm_points[helm];
}

void ArmomHandler::TakeHelm1() { take_helm(1); }
void ArmomHandler::TakeHelm2() { take_helm(2); }
void ArmomHandler::TakeHelm3() { take_helm(3); }
void ArmomHandler::TakeArmor1() { take_armor(1); }
void ArmomHandler::TakeArmor2() { take_armor(2); }

void ArmomHandler::bind(ClassBuilder<ArmomHandler>& c) {
    c.field("Ivor", &ArmomHandler::Ivor, "the hero, found when it starts")
        .field("inventory", &ArmomHandler::inventory, "the inventory, found when it starts; its hero picture follows what is worn")
        .field("armorBar", &ArmomHandler::armorBar, "the armour gauge, found when it starts")
        .field("gm", &ArmomHandler::gm, "the game hub, found when it starts; it keeps what is worn and the armour cap")
        .op("TakeHelm1", &ArmomHandler::TakeHelm1)
        .op("TakeHelm2", &ArmomHandler::TakeHelm2)
        .op("TakeHelm3", &ArmomHandler::TakeHelm3)
        .op("TakeArmor1", &ArmomHandler::TakeArmor1)
        .op("TakeArmor2", &ArmomHandler::TakeArmor2)
        .op("maxArmor", &ArmomHandler::maxArmor)
        // The cap from what the hub wears (after a restart, what the save store said was worn)
        // before the armour gauge starts and fills to it.
        .start_order(-1);
}

}  // namespace saga
