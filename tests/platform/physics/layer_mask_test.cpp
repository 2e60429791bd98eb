#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/layer_mask.h"

namespace wl {
namespace {

TEST(LayerMaskTest, NamesAndIndicesRoundTrip) {
  struct Case {
    const char* name;
    int layer;
  };
  const Case cases[] = {{"Default", 0}, {"Enemy", 1},  {"Defender", 2},    {"Tower", 3},
                        {"Projectile", 4}, {"Sensor", 5}, {"Effect", 6}, {"Collectible", 7},
                        {"UI", 8}, {"EnemySensor", 9}};
  for (const Case& k : cases) {
    EXPECT_EQ(LayerMask::NameToLayer(k.name), k.layer) << k.name;
    EXPECT_EQ(LayerMask::LayerToName(k.layer), k.name);
  }
  for (const char* unknown : {"", "enemy", "Enemy ", "Flying"})
    EXPECT_EQ(LayerMask::NameToLayer(unknown), -1) << '"' << unknown << '"';
  for (int unnamed : {-1, 10, 31, 32}) EXPECT_EQ(LayerMask::LayerToName(unnamed), "");
}

TEST(LayerMaskTest, MasksCombineNamesAndSkipUnknownOnesWithAWarning) {
  LogCapture log;
  EXPECT_EQ(LayerMask::GetMask({}), 0);
  EXPECT_EQ(LayerMask::GetMask({"Default"}), 1);
  EXPECT_EQ(LayerMask::GetMask({"Enemy", "Tower"}), (1 << 1) | (1 << 3));
  EXPECT_EQ(log.lines().size(), 0u);
  EXPECT_EQ(LayerMask::GetMask({"Enemy", "Typo"}), 1 << 1);
  EXPECT_EQ(log.Count("Unknown physics layer \"Typo\""), 1);
}

TEST(LayerMaskTest, ContainsHandlesEveryLayerIndex) {
  const int enemy = LayerMask::GetMask({"Enemy"});
  EXPECT_TRUE(LayerMask::Contains(enemy, 1));
  EXPECT_FALSE(LayerMask::Contains(enemy, 0));
  EXPECT_TRUE(LayerMask::Contains(1 << 31, 31));
  for (int odd : {-1, 32, 1000}) {
    EXPECT_TRUE(LayerMask::Contains(kAllLayers, odd));
    EXPECT_FALSE(LayerMask::Contains(0x7fffffff, odd));
  }
}

}  // namespace
}  // namespace wl
