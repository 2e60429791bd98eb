#pragma once
// Timed, named status effects of a unit. "Speed" multiplies the unit's walking speed by
// (1 + modifier) and divides it back when the modifier ends; "Stun" switches the unit's AI
// and mover off until its last modifier has ended. One effect holds several modifiers at
// once, each with its own expiry; a modifier value is held at most once per effect.

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

class NavAgent;

/// Modifier → expiry, dumped as [[modifier, expiry], …] (content never holds one).
template <>
struct FieldCodec<std::map<float, float>> {
  static constexpr bool kHasRefs = false;
  static void Read(const Json& j, std::map<float, float>& out, LoadContext& ctx) {
    out.clear();
    if (!j.is_array()) {
      ctx.Error("expected an array of [modifier, expiry] pairs");
      return;
    }
    for (const Json& e : j) {
      std::optional<float> modifier, expiry;
      if (e.is_array() && e.size() == 2) {
        modifier = JsonNumberAs<float>(e[0]);
        expiry = JsonNumberAs<float>(e[1]);
      }
      if (!modifier || !expiry) {
        ctx.Error("expected an array of [modifier, expiry] pairs");
        return;
      }
      out[*modifier] = *expiry;
    }
  }
  static Json Write(const std::map<float, float>& m) {
    Json a = Json::array();
    for (const auto& [modifier, expiry] : m) a.push_back(Json::array({modifier, expiry}));
    return a;
  }
};

class EffectControl : public Component {
 public:
  enum class EffectTrigger : int32_t { Added = 0, NewModifier = 1, ModifierExpired = 2, Removed = 3 };

  /// The expiry of a modifier that lasts until it is removed (the largest float).
  static constexpr float kConstant = std::numeric_limits<float>::max();

  /// One active effect.
  struct EffectDescriptor {
    /// The effect's name, also the name of its handler.
    std::string name;
    /// Visual attached to the unit while the effect lasts; may be none.
    Ref<GameObject> fx;
    /// Modifier value → expiry in game seconds since start-up (kConstant: until removed).
    std::map<float, float> effects;

    static void Describe(TypeBuilder<EffectDescriptor>& t) {
      t.Field("name", &EffectDescriptor::name)
          .Field("fx", &EffectDescriptor::fx)
          .Field("effects", &EffectDescriptor::effects);
    }
  };

  /// The active effects, at most one per name, in the order they began.
  std::vector<EffectDescriptor> effectList;

  /// Adds a modifier of the effect `effectName` for `duration` game seconds. The first
  /// modifier of an effect attaches a copy of `fxPrefab` (may be null) to the unit; later
  /// ones ignore it, and a modifier value the effect already holds changes nothing. An
  /// unknown name is logged ("Unknown effect - <name>") and adds nothing; so is a "Speed"
  /// modifier of −1 or less, which would stop the unit for good.
  virtual void AddEffect(const std::string& effectName, float modifier, float duration,
                         GameObject* fxPrefab);
  /// A modifier that lasts until RemoveConstantEffect ends it.
  void AddConstantEffect(const std::string& effectName, float modifier, GameObject* fxPrefab);
  /// Ends the constant modifier `modifier` of `effectName` at the next fixed step; false when
  /// the effect holds no such constant modifier.
  bool RemoveConstantEffect(const std::string& effectName, float modifier);
  /// Ends every modifier of `effectName` at the next fixed step; false when it is not active.
  bool RemoveEffects(const std::string& effectName);
  bool HasActiveEffect(const std::string& effectName) const;

  // Handlers, one per effect name.
  void Speed(EffectTrigger trigger, float modifier);
  void Stun(EffectTrigger trigger, float modifier);

  static void Describe(TypeBuilder<EffectControl>& t) {
    t.State("effectList", &EffectControl::effectList);
  }

 protected:
  /// Expires modifiers whose time has passed and removes effects left without any.
  void FixedUpdate() override;

 private:
  using Handler = void (EffectControl::*)(EffectTrigger, float);
  static Handler FindHandler(const std::string& name);
  EffectDescriptor* Find(const std::string& name);
  NavAgent* Mover() const;
};

}  // namespace wl
