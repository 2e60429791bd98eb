/*
 * Looks layer names up by linear, case-sensitive search in one fixed array, whose order is the
 * sorting order.
 */
#include "platform/render/sorting_layers.h"

namespace wl {
namespace {
const char* const kLayers[] = {"Background", "Terrain",    "Road",      "Decoration",
                               "Default",    "Projectile", "Effect",    "HealthBar",
                               "WorldText",  "Foreground"};
constexpr int kCount = sizeof(kLayers) / sizeof(kLayers[0]);
// Position of "Default" in kLayers, written by hand: it must move along when a layer is inserted
// before it.
constexpr int kDefault = 4;
}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
  for (int i = 0; i < kCount; ++i)
    if (name == kLayers[i]) return i;
  return kDefault;
}

bool SortingLayers::Exists(std::string_view name) {
  for (const char* l : kLayers)
    if (name == l) return true;
  return false;
}

const char* const* SortingLayers::Names(int* count) {
  if (count) *count = kCount;
  return kLayers;
}

}  // namespace wl
