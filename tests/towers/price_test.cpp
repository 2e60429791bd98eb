/*
 * Pins down how tower prices fall as a tower's level rises, using a table of static calls, and
 * then checks that a Price on an ordinary object still gives its plain value while tower levels
 * are recorded.
 */
#include "towers/price.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "progress/data_manager.h"

namespace wl {
namespace {

TEST(PriceDiscount, TableOfTowerTypesAndLevels) {
  struct Case {
    int price, id, level, expected;
  };
  // Tower 5 at level 4 takes 100 down to 75, yet a price of 3 stays 3 rather than 2.25.
  const Case cases[] = {
      {70, 1, 0, 70},   {70, 1, 1, 68},  {70, 1, 3, 62},   {70, 1, 9, 62},
      {100, 2, 3, 100}, {100, 2, 4, 90}, {100, 3, 3, 96},  {100, 3, 4, 90},
      {100, 4, 1, 100}, {100, 4, 2, 85}, {100, 5, 1, 95},  {100, 5, 4, 75},
      {100, 6, 2, 95},  {100, 6, 3, 90}, {100, 7, 1, 95},  {100, 7, 5, 85},
      {100, 9, 4, 100}, {3, 5, 4, 3},    {100, 1, -2, 100},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Price::Discounted(c.price, c.id, c.level), c.expected)
        << "price " << c.price << " tower " << c.id << " level " << c.level;
}

TEST(PriceOnObjects, AnEnemysBountyIsItsBasePrice) {
  Engine engine;
  GameObject* data = engine.world().CreateObject("Data");
  data->SetActive(false);
  auto* manager = data->AddComponent<DataManager>();
  manager->progress.towerLevels = {{1, 4}, {3, 4}};
  DataManager::instance = manager;
  GameObject* orc = engine.world().CreateObject("Orc");
  auto* bounty = orc->AddComponent<Price>();
  bounty->price = 7;
  EXPECT_EQ(bounty->getPrice(), 7);
  // The engine dies with this test, so the static pointer must not outlive the manager.
  DataManager::instance = nullptr;
}

}  // namespace
}  // namespace wl
