/*
 * Translates between layer names and layer numbers through one fixed table, where a name's
 * position is its number, and builds query masks from names on top of the same lookup.
 */
#include "platform/core/layer_mask.h"

#include "platform/core/log.h"

namespace wl {

namespace {
// Keep in step with the table in layer_mask.h.
constexpr std::string_view kNames[] = {"Default", "Enemy",  "Defender",    "Tower", "Projectile",
                                       "Sensor",  "Effect", "Collectible", "UI",    "EnemySensor"};
constexpr int kNamed = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
// Each named layer needs its own bit in a 32-bit mask.
static_assert(kNamed <= LayerMask::kLayerCount);
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  for (int i = 0; i < kNamed; ++i)
    if (kNames[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kNamed) return {};
  return std::string(kNames[layer]);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    if (layer < 0) {
      Log::Warning("Unknown physics layer \"" + std::string(n) + "\"");
      continue;
    }
    // For "Enemy" and "Tower" this sets bits 1 and 3, giving 2 + 8 = 10. Repeated names change
    // nothing, and if no name is known the mask stays 0, which matches no layer.
    mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace wl
