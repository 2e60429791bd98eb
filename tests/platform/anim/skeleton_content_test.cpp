// The authored skeletons in content/skeletons/ load, show only art that exists in the right
// shape, and play every animation under every skin without skewed or broken quads.

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/skeleton_draw_list.h"
#include "platform/anim/skeleton_instance.h"

namespace wl {
namespace {

// The paths in the table below and the image names in the data are appended directly to this
// prefix, so its trailing slash is needed.
const std::string kContent = std::string(WARDLINE_SOURCE_DIR) + "/content/";

// One row of the table: a file path under the content directory and the animation names that file
// must define. A file may define more animations than are named here.
struct Authored {
  const char* file;
  std::vector<const char*> animations;
};

// The tests walk this table and do not scan the directory, so a new skeleton is covered only once
// it has a row here.
const Authored kAuthored[] = {
    {"skeletons/orc_grunt.json", {"idle", "move", "attack", "die"}},
    {"skeletons/bat.json", {"idle", "move", "attack", "die"}},
    {"skeletons/goblin.json", {"idle", "move", "attack", "die"}},
    {"skeletons/wolf.json", {"idle", "move", "attack", "die"}},
    {"skeletons/warlord.json", {"idle", "move", "attack", "die"}},
    {"skeletons/harpy.json", {"idle", "move", "attack", "die"}},
    {"skeletons/siege_ram.json", {"idle", "move", "attack", "die"}},
    {"skeletons/stone_giant.json", {"idle", "move", "attack", "die"}},
    {"skeletons/demon_lord.json", {"idle", "move", "attack", "die"}},
    {"skeletons/dread_king.json", {"idle", "move", "attack", "die"}},
    {"skeletons/gargoyle.json", {"idle", "move", "attack", "die"}},
    {"skeletons/wyvern.json", {"idle", "move", "attack", "die"}},
    {"skeletons/fire_drake.json", {"idle", "move", "attack", "die"}},
    {"skeletons/storm_dragon.json", {"idle", "move", "attack", "die"}},
};

/// Width / height of an SVG's viewBox, or 0 when the file is missing or has none.
float SvgAspect(const std::string& path) {
  std::ifstream in(path);
  if (!in) return 0;
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  // Only this exact spelling with double quotes is found. The four numbers must be separated by
  // whitespace, since a comma stops the extraction and gives 0. For example, viewBox="0 0 200 100"
  // gives 2.
  const std::string attribute = "viewBox=\"";
  size_t at = s.find(attribute);
  if (at == std::string::npos) return 0;
  std::istringstream box(s.substr(at + attribute.size()));
  float x = 0, y = 0, width = 0, height = 0;
  if (!(box >> x >> y >> width >> height) || height <= 0) return 0;
  return width / height;
}

/// Every (slot, image) the skeleton can show: setup images, skin swaps and attachment keys.
std::set<std::pair<int, int>> ShownImages(const SkeletonData& data) {
  // A set, because the same pair can come from the setup pose, a skin and several keys, and one
  // check of it is enough.
  std::set<std::pair<int, int>> shown;
  for (size_t s = 0; s < data.slots().size(); ++s)
    if (data.slots()[s].attachment != kNoImage) shown.insert({static_cast<int>(s), data.slots()[s].attachment});
  // The outer index of swaps is the slot index, in step with data.slots(). A swap to kNoImage
  // hides the slot, so there is no art to look for.
  for (const SkinData& skin : data.skins())
    for (size_t s = 0; s < skin.swaps.size(); ++s)
      for (const SkinSwap& swap : skin.swaps[s])
        if (swap.to != kNoImage) shown.insert({static_cast<int>(s), swap.to});
  for (const AnimationData& anim : data.animations())
    for (const SlotTimeline& tl : anim.slots)
      for (const Keyframe<int>& k : tl.attachment)
        if (k.value != kNoImage) shown.insert({tl.slot, k.value});
  return shown;
}

TEST(AuthoredSkeletons, LoadWithTheirAnimations) {
  for (const Authored& a : kAuthored) {
    std::string error;
    auto data = SkeletonData::LoadFile(kContent + a.file, error);
    ASSERT_TRUE(data) << error;
    // Index 0 is a valid animation and -1 means not found, hence the comparison with 0.
    for (const char* name : a.animations) EXPECT_GE(data->FindAnimation(name), 0) << a.file << ": " << name;
  }
}

TEST(AuthoredSkeletons, EveryImageExistsInTheShapeOfItsSlot) {
  for (const Authored& a : kAuthored) {
    std::string error;
    auto data = SkeletonData::LoadFile(kContent + a.file, error);
    ASSERT_TRUE(data) << error;
    for (auto [slot, image] : ShownImages(*data)) {
      const std::string& path = data->images()[image];
      float aspect = SvgAspect(kContent + path + ".svg");
      ASSERT_GT(aspect, 0) << a.file << ": " << path << ".svg is missing or has no viewBox";
      Vector2 size = data->slots()[slot].size;
      // The tolerance is 2% of the image's own aspect. An image of aspect 2 fits a slot whose
      // ratio is between 1.96 and 2.04.
      EXPECT_NEAR(aspect, size.x / size.y, 0.02f * aspect)
          << a.file << ": " << path << " would be stretched in slot " << data->slots()[slot].name;
    }
  }
}

TEST(AuthoredSkeletons, EveryAnimationPlaysUnderEverySkin) {
  std::vector<SkeletonDrawItem> items;
  for (const Authored& a : kAuthored) {
    std::string error;
    auto data = SkeletonData::LoadFile(kContent + a.file, error);
    ASSERT_TRUE(data) << error;
    for (const SkinData& skin : data->skins()) {
      for (const AnimationData& anim : data->animations()) {
        // A fresh instance for each pair of skin and animation keeps the pose and time of the
        // previous pair out of this one.
        SkeletonInstance skeleton(data);
        ASSERT_TRUE(skeleton.SetSkin(skin.name));
        // Played without looping, so that the run can reach completion, which is checked after the
        // last step.
        ASSERT_TRUE(skeleton.SetAnimation(anim.name, false));
        const std::string where = std::string(a.file) + " " + skin.name + "/" + anim.name;
        const int steps = 40;
        size_t mostItems = 0;
        for (int i = 0; i <= steps; ++i) {
          // Step 0 draws the pose at time zero, so 41 poses are sampled. The 40 float steps may
          // sum to slightly less than the duration, and completion relies on the instance
          // tolerating that.
          if (i > 0) skeleton.Update(anim.duration / steps);
          BuildDrawList(skeleton, Affine2::Identity(), items);
          // Hidden and fully transparent slots are left out of the list, so its length varies from
          // frame to frame and the largest one is kept.
          mostItems = std::max(mostItems, items.size());
          for (const SkeletonDrawItem& item : items) {
            const QuadPlacement& q = item.quad;
            EXPECT_FALSE(q.skewed) << where << " slot " << data->slots()[item.slot].name;
            EXPECT_TRUE(std::isfinite(q.center.x) && std::isfinite(q.center.y) && std::isfinite(q.rotation))
                << where;
            // Figures stay within a couple of units of their origin: a stray key would not.
            EXPECT_LT(q.center.magnitude(), 2.0f) << where << " slot " << data->slots()[item.slot].name;
          }
        }
        // Passing needs at least one sampled frame that draws all the slots together. Two slots
        // shown only in turn would not reach the count.
        EXPECT_EQ(mostItems, data->slots().size()) << where << ": every slot shows at some point";
        EXPECT_TRUE(skeleton.completed()) << where;
      }
    }
  }
}

}  // namespace
}  // namespace wl
