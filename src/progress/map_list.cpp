/*
 * Builds the lookup key for a map's translated name and checks whether its scene file exists.
 */
#include "progress/map_list.h"

#include "platform/core/engine.h"
#include "uikit/words.h"

namespace wl {

std::string MapList::DisplayName(const std::string& name) {
  std::string word = "Map";
  for (char c : name)
    if (c != ' ') word += c;
  return Words::Text(word, name);
}

bool MapList::IsBuilt(const std::string& scene) {
  Engine* engine = Engine::Current();
  // An empty scene name counts as not built.
  return engine && !scene.empty() && engine->resources().Exists("scenes/" + scene, ".json");
}

WL_REGISTER_COMPONENT(MapList);

}  // namespace wl
