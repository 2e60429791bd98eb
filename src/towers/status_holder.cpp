#include "towers/status_holder.h"

#include <string>

namespace wl {

GameObject* StatusHolder::Attach(GameObject* enemy, const GameObject* statusTemplate) {
  if (!enemy || !statusTemplate) return nullptr;
  Known* known = nullptr;
  for (Known& k : known_)
    if (k.enemy.get() == enemy) {
      known = &k;
      break;
    }
  if (known) {
    if (GameObject* s = known->status.get(); s && s->transform()->parent() == enemy->transform()) return s;
  } else {
    if (known_.size() >= 32)  // an area's crowd is small: forget those gone
      std::erase_if(known_, [](const Known& k) { return !k.enemy || !k.status; });
    known = &known_.emplace_back(Known{enemy, nullptr});
  }
  // Another area of the same kind may have given this enemy its status already: one each.
  GameObject* found = nullptr;
  for (Transform* child : enemy->transform()->children())
    if (child->gameObject()->name.find(statusTemplate->name) != std::string::npos) {
      found = child->gameObject();
      break;
    }
  if (!found) found = Instantiate(statusTemplate, enemy->transform());
  known->status = found;
  return found;
}

}  // namespace wl
