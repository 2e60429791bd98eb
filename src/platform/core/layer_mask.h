#pragma once
// Layers: GameObject::layer is an index into one fixed table of names, and a
// layer mask has bit i set for layer i. Queries take a mask; contacts ignore layers
// (every pair of layers can touch; sensors choose what they react to by tag).
//
// The table, and what content puts on each layer:
//   0 "Default"      anything without a role below
//   1 "Enemy"        body colliders of enemy units, ground and flying alike (tower skills
//                    query this layer, and expect every collider on it to be an enemy's)
//   2 "Defender"     body colliders of defenders
//   3 "Tower"        towers, building places and their tap colliders
//   4 "Projectile"   shells, bolts, bouncing balls
//   5 "Sensor"       attack and alone ranges on children of units and towers
//   6 "Effect"       spell and skill areas, auras, mines
//   7 "Collectible"  gems and chests
//   8 "UI"           interface objects
//   9 "EnemySensor"  attack ranges of enemies, which look for defenders only (content's
//                    physics2d.json keeps them from touching other enemies and the towers'
//                    ranges, which would be nothing but wasted pairs)
// Indices 10 to 31 have no name yet; add new layers at the end so content keeps its numbers.
// Content may give an object's layer by name ("layer": "Enemy") or number.

#include <initializer_list>
#include <string>
#include <string_view>

namespace wl {

/// A mask that matches every layer (also layers outside 0..31).
inline constexpr int kAllLayers = ~0;

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  /// Index of the layer called `name` (exact text), or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  /// Name of layer `layer`; "" for an unnamed or out-of-range index.
  static std::string LayerToName(int layer);
  /// Mask with the bits of the named layers. Unknown names add nothing and are logged.
  static int GetMask(std::initializer_list<std::string_view> names);
  /// Whether an object on `layer` passes `mask`. Layers outside 0..31 pass only kAllLayers.
  static bool Contains(int mask, int layer) {
    if (mask == kAllLayers) return true;
    if (layer < 0 || layer >= kLayerCount) return false;
    return (static_cast<unsigned>(mask) >> layer) & 1u;
  }
};

}  // namespace wl
