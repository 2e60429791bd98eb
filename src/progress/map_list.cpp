#include "progress/map_list.h"

#include "uikit/words.h"

namespace wl {

std::string MapList::DisplayName(const std::string& name) {
  std::string word = "Map";
  for (char c : name)
    if (c != ' ') word += c;
  return Words::Text(word, name);
}

WL_REGISTER_COMPONENT(MapList);

}  // namespace wl
