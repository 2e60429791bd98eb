#include "towers/special_strike_effect.h"

namespace wl {

void SpecialStrikeEffect::Act() {
  std::vector<Collider2D*> first;
  if (Collider2D* c = FirstEnemyInReach()) first.push_back(c);
  // Strike with no target still tells a tower without a ranged attack that it cannot.
  Strike(bulletPrefab.get(), first);
}

WL_REGISTER_COMPONENT(SpecialStrikeEffect);

}  // namespace wl
