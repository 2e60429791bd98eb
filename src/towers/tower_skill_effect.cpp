#include "towers/tower_skill_effect.h"

namespace wl {

void TowerSkillEffect::Start() {
  Act();
  Destroy(gameObject());
}

WL_REGISTER_COMPONENT(TowerSkillEffect);

}  // namespace wl
