#pragma once
// The maps of the level choice, in order, on the data manager's object.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"

namespace wl {

class MapList : public Component {
 public:
  /// A card placeholder carries this text as its name and scene.
  static constexpr const char* kComingSoon = "Coming soon";

  struct Level {
    std::string name;
    Sprite image;
    std::string scene;
    /// Player level needed for the endless mode of this map.
    int requireLevel = 0;

    static void Describe(TypeBuilder<Level>& t) {
      t.Field("name", &Level::name)
          .Field("image", &Level::image)
          .Field("scene", &Level::scene)
          .Field("requireLevel", &Level::requireLevel);
    }
  };

  std::vector<Level> levels;

  /// A map's name as the player reads it: the word "Map" + the name without spaces
  /// ("Snow Pass" → "MapSnowPass") in the current language, else the name itself.
  static std::string DisplayName(const std::string& name);
  /// Whether the content holds the scene `scene`: the list names maps before they are
  /// made, and winning the last made one opens the next. False without an engine.
  static bool IsBuilt(const std::string& scene);

  static void Describe(TypeBuilder<MapList>& t) { t.Field("levels", &MapList::levels); }
};

}  // namespace wl
