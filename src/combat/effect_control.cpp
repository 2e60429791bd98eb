#include "combat/effect_control.h"

namespace wl {

void EffectControl::AddEffect(const std::string&, float, float, GameObject*) {}

WL_REGISTER_COMPONENT(EffectControl);

}  // namespace wl
