#pragma once
// Which status object (burning, chilling) of one template each enemy in an area carries.
// Areas touch their enemies on every physics step; remembering the status found or made
// for each spares a search of the enemy's children by name on every contact.

#include <vector>

#include "platform/core/game_object.h"

namespace wl {

class StatusHolder {
 public:
  /// The status under `enemy` made from `statusTemplate`: the one remembered if it still
  /// sits there, else a direct child whose name contains the template's name, else a new
  /// instance of the template made a child of `enemy`. Null when either is null.
  GameObject* Attach(GameObject* enemy, const GameObject* statusTemplate);

 private:
  struct Known {
    Ref<GameObject> enemy;
    Ref<GameObject> status;
  };
  std::vector<Known> known_;
};

}  // namespace wl
