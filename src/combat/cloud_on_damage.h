#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/clouded.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

/// A trait of an enemy that hides in a cloud when hurt: a survived hit ("OnDamage" from its
/// DamageTaker, which needs `isTrigger`) clouds every accepted collider within `radius`,
/// its own among them, for `duration` seconds; after that a `cooldown` passes before the
/// next hit can cloud again.
class CloudOnDamage : public Component {
 public:
  enum class MyState : int32_t { WaitForDamage = 0, Clouded = 1, Cooldown = 2 };

  float duration = 3;
  float cooldown = 5;
  float radius = 1;
  /// Attached to every clouded collider's object; may be none.
  Ref<wl::Clouded> cloudPrefab;
  /// Shown on the enemy for `duration`; may be none.
  Ref<GameObject> exhaustFX;
  /// Accepted tags of colliders to cloud; empty accepts every tag.
  std::vector<std::string> tags;
  MyState myState = MyState::WaitForDamage;
  /// Seconds left in the current state.
  float counter = 0;

  void OnDamage();
  void CloudNow();
  bool IsTagAllowed(const std::string& tag) const;

  static void Describe(TypeBuilder<CloudOnDamage>& t) {
    t.Field("duration", &CloudOnDamage::duration)
        .Field("cooldown", &CloudOnDamage::cooldown)
        .Field("radius", &CloudOnDamage::radius)
        .Field("cloudPrefab", &CloudOnDamage::cloudPrefab)
        .Field("exhaustFX", &CloudOnDamage::exhaustFX)
        .Field("tags", &CloudOnDamage::tags)
        .State("myState", &CloudOnDamage::myState)
        .State("counter", &CloudOnDamage::counter)
        .Message("OnDamage", &CloudOnDamage::OnDamage);
  }

 protected:
  void Start() override;
  void Update() override;
};

template <>
struct EnumNames<CloudOnDamage::MyState> {
  static constexpr const char* const kNames[] = {"WaitForDamage", "Clouded", "Cooldown"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 3;
};

}  // namespace wl
