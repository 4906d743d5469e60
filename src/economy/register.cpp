/*
 * Makes the economy's behaviours known to the registry, with one add call for each class. The
 * class is passed only as a template argument, so its header has to be included here.
 */
#include "economy/register.h"

#include "economy/ad_chest.h"
#include "economy/armom_handler.h"
#include "economy/chest_loot.h"
#include "economy/chests.h"
#include "economy/forge.h"
#include "economy/gold_mine.h"
#include "economy/gold_pickups.h"
#include "economy/inventory.h"
#include "economy/mead.h"
#include "economy/ownership_pickups.h"
#include "economy/pick_up.h"
#include "economy/purse.h"
#include "economy/random_gold.h"
#include "economy/show_ads.h"
#include "economy/skill_handler.h"
#include "platform/registry.h"

namespace saga {

// A new behaviour of this folder needs both its include above and its own line here. Plain
// functions such as add_saved_gold need no line, since other code calls them directly and they
// belong to no behaviour.
void register_economy(Registry& registry) {
    registry.add<CoinCounter>();
    registry.add<addGoldRandom>();
    registry.add<Coin2>();
    registry.add<Coints>();
    registry.add<AddSomeGold>();
    registry.add<GoldMine>();
    registry.add<Chest_loot>();
    registry.add<Chest>();
    registry.add<Chest1>();
    registry.add<Chest2>();
    registry.add<Chest3>();
    registry.add<Chest4>();
    registry.add<ResetChests>();
    registry.add<Forge>();
    registry.add<WareNote>();
    registry.add<Inventory>();
    registry.add<ArmomHandler>();
    registry.add<PickUp>();
    registry.add<SavingInventory>();
    registry.add<SaveHelm2>();
    registry.add<SaveHelm3>();
    registry.add<SaveBirkaArmor>();
    registry.add<SaveVendelArmor>();
    registry.add<Skill_Handler>();
    registry.add<Mjodur>();
    registry.add<PickUpMjodur>();
    registry.add<ShowADS>();
    registry.add<AD_Chest>();
}

}  // namespace saga
