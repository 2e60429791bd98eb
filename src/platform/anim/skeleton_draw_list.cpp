/*
 * Turns the instance's resolved slots into renderer items in slot order, so later items are drawn
 * over earlier ones.
 */
#include "platform/anim/skeleton_draw_list.h"

namespace wl {

void BuildDrawList(const SkeletonInstance& instance, const Affine2& root, std::vector<SkeletonDrawItem>& out) {
  out.clear();
  const SkeletonData& data = instance.data();
  const std::vector<SlotData>& slots = data.slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    int slot = static_cast<int>(i);
    int image = instance.slotImage(slot);
    // Must come before the lookup below, because kNoImage is -1 and no index into images().
    if (image == kNoImage) continue;
    Color color = instance.slotColor(slot);
    if (color.a <= 0) continue;
    SkeletonDrawItem& item = out.emplace_back();
    item.image = data.images()[image];
    item.slot = slot;
    item.transform = root * instance.boneWorld(slots[i].bone) * slots[i].quadToBone;
    item.quad = DecomposeQuad(item.transform);
    item.color = color;
  }
}

}  // namespace wl
