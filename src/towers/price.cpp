/*
 * Works out what a tower costs after its gem upgrades. getPrice reads the tower's stored upgrade
 * level and passes it to Discounted, which looks up the percentage in a fixed table; when a link
 * in that chain is missing, the base price comes back unchanged.
 */
#include "towers/price.h"

#include "platform/core/game_object.h"
#include "progress/data_manager.h"
#include "towers/tower.h"

namespace wl {

namespace {

// Percent off per tower type at upgrade levels 1, 2, 3 and 4 or more.
struct Discount {
  int towerID;
  int percent[4];
};
constexpr Discount kDiscounts[] = {
    {DataManager::TowerID_ballista_id, {4, 4, 12, 12}},
    {DataManager::TowerID_barrack_id, {0, 0, 0, 10}},
    {DataManager::TowerID_cannon_id, {4, 4, 4, 10}},
    {DataManager::TowerID_firefight_id, {0, 15, 15, 15}},
    {DataManager::TowerID_goldmine_id, {5, 15, 15, 25}},
    {DataManager::TowerID_light_id, {5, 5, 10, 10}},
    {DataManager::TowerID_ice_id, {5, 15, 15, 15}},
};

}  // namespace

int Price::Discounted(int price, int towerID, int level) {
  if (level < 1) return price;
  for (const Discount& d : kDiscounts) {
    if (d.towerID != towerID) continue;
    // Levels above 4 share the last column. A cannon at level 5 gets 10 percent, so 75 gold
    // becomes 75 - 7 = 68: the fraction is dropped from the discount.
    int p = d.percent[level >= 4 ? 3 : level - 1];
    return price - price * p / 100;
  }
  return price;
}

int Price::getPrice() const {
  const Tower* tower = gameObject() ? gameObject()->GetComponent<Tower>() : nullptr;
  if (!tower) return price;
  const int id = tower->ID;
  DataManager* data = DataManager::instance.get();
  if (!data) return price;
  auto it = data->progress.towerLevels.find(id);
  if (it == data->progress.towerLevels.end()) return price;
  return Discounted(price, id, it->second);
}

WL_REGISTER_COMPONENT(Price);

}  // namespace wl
