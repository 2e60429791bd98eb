#pragma once
// A sensor that notices when no accepted unit has been near for `aloneDuration` seconds,
// and tells its receivers ("OnTriggerAloneStart"), and again when company comes
// ("OnTriggerAloneEnd"). The unit's own root object never counts as company.

#include <string>
#include <vector>

#include "combat/ai_behavior.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider_2d.h"

namespace wl {

class AiTriggerAlone : public Component {
 public:
  float aloneDuration = 1;
  /// Each gets both notifications, sent to every component of its object by name.
  std::vector<Ref<Component>> receivers;
  /// Accepted tags; empty accepts every tag.
  std::vector<std::string> tags;
  Ref<AiBehavior> ai;
  Ref<Collider2D> col;
  /// Seconds left until the unit counts as alone.
  float counter = 0;
  /// "OnTriggerAloneStart" was sent and no contact has ended it yet.
  bool triggered = false;

  bool IsTagAllowed(const std::string& tag) const;

  static void Describe(TypeBuilder<AiTriggerAlone>& t) {
    t.Field("aloneDuration", &AiTriggerAlone::aloneDuration)
        .Field("receivers", &AiTriggerAlone::receivers)
        .Field("tags", &AiTriggerAlone::tags)
        .State("counter", &AiTriggerAlone::counter)
        .State("triggered", &AiTriggerAlone::triggered);
  }

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerStay2D(Collider2D* other) override;

 private:
  void Company(Collider2D* other);
  void Notify(const char* message);
};

}  // namespace wl
