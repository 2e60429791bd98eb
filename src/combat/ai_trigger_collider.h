#pragma once
// A sensor of a unit: the trigger collider on its object (an attack range, typically named
// "MeleeAttack" or "RangedAttack") forwards the contacts whose tag it accepts to the
// unit's AI as enter, stay and exit triggers.

#include <string>
#include <vector>

#include "combat/ai_behavior.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider_2d.h"

namespace wl {

class AiTriggerCollider : public Component {
 public:
  /// Accepted tags of touching colliders; empty accepts every tag.
  std::vector<std::string> tags;
  Ref<Collider2D> col;
  Ref<AiBehavior> aiBehavior;

  Collider2D* getCol() const { return col.get(); }
  bool IsTagAllowed(const std::string& tag) const;

  static void Describe(TypeBuilder<AiTriggerCollider>& t) { t.Field("tags", &AiTriggerCollider::tags); }

 protected:
  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerStay2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;

 private:
  void Forward(AiState::Trigger trigger, Collider2D* other);
};

}  // namespace wl
