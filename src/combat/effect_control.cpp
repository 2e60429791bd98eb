/*
 * Keeps timed and constant effects on a unit, grouped by name, each name holding a map from
 * modifier to expiry time. Adding one calls the handler for that name at once, which changes the
 * unit's movement or AI. Removal requests only rewrite expiry times; FixedUpdate is where
 * modifiers are undone, emptied effects are dropped and their visuals destroyed. Handlers
 * therefore see a matching expiry for every modifier they applied.
 */
#include "combat/effect_control.h"

#include <utility>

#include "combat/ai_behavior.h"
#include "combat/nav_agent.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace wl {

EffectControl::Handler EffectControl::FindHandler(const std::string& name) {
  static const std::pair<const char*, Handler> handlers[] = {
      {"Speed", &EffectControl::Speed},
      {"Stun", &EffectControl::Stun},
  };
  for (const auto& [handlerName, handler] : handlers)
    if (name == handlerName) return handler;
  return nullptr;
}

EffectControl::EffectDescriptor* EffectControl::Find(const std::string& name) {
  for (EffectDescriptor& d : effectList)
    if (d.name == name) return &d;
  return nullptr;
}

// An effect asked to end still counts as active until FixedUpdate drops its entry.
bool EffectControl::HasActiveEffect(const std::string& effectName) const {
  for (const EffectDescriptor& d : effectList)
    if (d.name == effectName) return true;
  return false;
}

void EffectControl::AddEffect(const std::string& effectName, float modifier, float duration,
                              GameObject* fxPrefab) {
  Handler handler = FindHandler(effectName);
  if (!handler) {
    Log::Error("Unknown effect - " + effectName);
    return;
  }
  // Speed is undone by dividing by (1 + modifier): −1 would divide by zero and anything
  // below would turn the unit round, so such a slow is refused rather than kept for good.
  if (handler == &EffectControl::Speed && modifier <= -1) {
    Log::Error("Speed modifier must be greater than -1, got " + std::to_string(modifier));
    return;
  }
  // kConstant doubles as the mark for "no expiry": any duration at or above it is stored as
  // exactly that value, which FixedUpdate skips.
  const float expiry = duration >= kConstant ? kConstant : Time::time() + duration;
  if (EffectDescriptor* active = Find(effectName)) {
    // A modifier already active is neither applied again nor prolonged; it keeps its first expiry
    // time.
    if (active->effects.count(modifier)) return;
    active->effects[modifier] = expiry;
    (this->*handler)(EffectTrigger::NewModifier, modifier);
    return;
  }
  EffectDescriptor added;
  added.name = effectName;
  added.effects[modifier] = expiry;
  // The visual belongs to the effect name, so further modifiers under that name do not add
  // another.
  if (fxPrefab) added.fx = Instantiate(fxPrefab, transform());
  effectList.push_back(std::move(added));
  (this->*handler)(EffectTrigger::Added, modifier);
}

void EffectControl::AddConstantEffect(const std::string& effectName, float modifier,
                                      GameObject* fxPrefab) {
  AddEffect(effectName, modifier, kConstant, fxPrefab);
}

bool EffectControl::RemoveConstantEffect(const std::string& effectName, float modifier) {
  EffectDescriptor* d = Find(effectName);
  if (!d) return false;
  auto it = d->effects.find(modifier);
  if (it == d->effects.end() || it->second != kConstant) return false;
  // Expiry is tested with a strict "less than", so the modifier ends in the first fixed step whose
  // time is later than this moment.
  it->second = Time::time();
  return true;
}

bool EffectControl::RemoveEffects(const std::string& effectName) {
  EffectDescriptor* d = Find(effectName);
  if (!d) return false;
  const float now = Time::time();
  // Constant modifiers are included here, since their mark is overwritten as well.
  for (auto& [modifier, expiry] : d->effects) expiry = now;
  return true;
}

void EffectControl::FixedUpdate() {
  const float now = Time::time();
  std::vector<size_t> marked;
  // By index and by name: a handler may add effects, which can move the list.
  for (size_t i = 0; i < effectList.size(); ++i) {
    const std::string name = effectList[i].name;
    Handler handler = FindHandler(name);
    std::vector<float> expired;
    for (const auto& [modifier, expiry] : effectList[i].effects)
      if (expiry != kConstant && expiry < now) expired.push_back(modifier);
    // Each expired modifier is undone before it is erased, and Removed follows only once none is
    // left under the name.
    for (float modifier : expired)
      if (handler) (this->*handler)(EffectTrigger::ModifierExpired, modifier);
    for (float modifier : expired) effectList[i].effects.erase(modifier);
    if (effectList[i].effects.empty()) {
      if (handler) (this->*handler)(EffectTrigger::Removed, 0);
      marked.push_back(i);
    }
  }
  // Back to front, so erasing one entry does not shift the indices still to come: with 0 and 2
  // marked, 2 goes first and 0 stays valid.
  for (auto it = marked.rbegin(); it != marked.rend(); ++it) {
    if (GameObject* fx = effectList[*it].fx.get()) Destroy(fx);
    effectList.erase(effectList.begin() + static_cast<std::ptrdiff_t>(*it));
  }
}

NavAgent* EffectControl::Mover() const {
  if (AiBehavior* ai = GetComponent<AiBehavior>())
    if (NavAgent* nav = ai->navAgent.get()) return nav;
  return gameObject()->GetComponentInChildren<NavAgent>(true);
}

// Modifiers multiply, so they can expire in any order. From speed 2, -0.5 gives 1 and 0.2 then
// gives 1.2; when -0.5 expires the speed is 2.4, and when 0.2 does it is 2 again.
void EffectControl::Speed(EffectTrigger trigger, float modifier) {
  NavAgent* nav = Mover();
  if (!nav) return;
  switch (trigger) {
    case EffectTrigger::Added:
    case EffectTrigger::NewModifier:
      nav->speed *= 1 + modifier;
      break;
    case EffectTrigger::ModifierExpired:
      nav->speed /= 1 + modifier;
      break;
    case EffectTrigger::Removed:
      break;
  }
}

void EffectControl::Stun(EffectTrigger trigger, float) {
  // Only the first stun and the end of the last one matter. Overlapping stuns with different
  // modifiers keep the unit still until all have expired.
  if (trigger != EffectTrigger::Added && trigger != EffectTrigger::Removed) return;
  const bool on = trigger == EffectTrigger::Removed;
  if (AiBehavior* ai = GetComponent<AiBehavior>()) ai->SetEnabled(on);
  if (NavAgent* nav = Mover()) nav->SetEnabled(on);
}

WL_REGISTER_COMPONENT(EffectControl);

}  // namespace wl
