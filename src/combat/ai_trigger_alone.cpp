#include "combat/ai_trigger_alone.h"

#include <algorithm>

#include "combat/tag_list.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace wl {

void AiTriggerAlone::Awake() {
  ai = gameObject()->GetComponentInParent<AiBehavior>();
  col = GetComponent<Collider2D>();
  if (Collider2D* c = col.get()) c->SetEnabled(false);
}

void AiTriggerAlone::Start() {
  if (Collider2D* c = col.get()) c->SetEnabled(true);
  triggered = false;
  counter = aloneDuration;
}

bool AiTriggerAlone::IsTagAllowed(const std::string& tag) const {
  return TagListAllows(tags, tag);
}

void AiTriggerAlone::FixedUpdate() {
  if (triggered) return;
  if (counter > 0) {
    counter -= Time::fixedDeltaTime();
    return;
  }
  triggered = true;
  counter = 0;
  Notify("OnTriggerAloneStart");
}

// A contact that began this step is in the area as much as one that stays.
void AiTriggerAlone::OnTriggerEnter2D(Collider2D* other) { Company(other); }
void AiTriggerAlone::OnTriggerStay2D(Collider2D* other) { Company(other); }

void AiTriggerAlone::Company(Collider2D* other) {
  if (!other) return;
  AiBehavior* host = ai.get();
  if (host && other->gameObject() == host->gameObject()) return;
  if (!IsTagAllowed(other->tag())) return;
  if (triggered) Notify("OnTriggerAloneEnd");
  triggered = false;
  counter = aloneDuration;
}

void AiTriggerAlone::Notify(const char* message) {
  // Receivers are kept by handle: one destroyed by a handler is skipped, not dereferenced.
  std::vector<Ref<Component>> list = receivers;
  for (const Ref<Component>& r : list)
    if (Component* c = r.get()) c->gameObject()->SendMessage(message);
}

WL_REGISTER_COMPONENT(AiTriggerAlone);

}  // namespace wl
