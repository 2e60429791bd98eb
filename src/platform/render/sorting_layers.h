#pragma once
// The sorting layers of the world, back to front. Within a layer, renderers draw by
// sortingOrder; equal keys keep a stable order.

#include <string_view>

namespace wl {

class SortingLayers {
 public:
  /// Index of a layer name, back (0) to front; unknown names sort as "Default".
  static int IndexOf(std::string_view name);
  static bool Exists(std::string_view name);
  /// "Background", "Terrain", "Road", "Decoration", "Default" (units), "Projectile",
  /// "Effect", "HealthBar", "WorldText", "Foreground".
  static const char* const* Names(int* count);
};

}  // namespace wl
