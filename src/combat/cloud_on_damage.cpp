/*
 * Answers a damage message by clouding nearby colliders, then cycles through three states on one
 * shared counter. OnDamage starts the cycle and loads the counter with the duration; Update runs
 * it down, reloads it with the cooldown, and finally waits for damage again. Hits during the first
 * two phases are ignored.
 */
#include "combat/cloud_on_damage.h"

#include <algorithm>

#include "combat/tag_list.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/physics_2d.h"

namespace wl {

void CloudOnDamage::Start() { counter = 0; }

bool CloudOnDamage::IsTagAllowed(const std::string& tag) const {
  return TagListAllows(tags, tag);
}

void CloudOnDamage::OnDamage() {
  if (myState != MyState::WaitForDamage) return;
  myState = MyState::Clouded;
  counter = duration;
  CloudNow();
  if (GameObject* fx = exhaustFX.get()) Destroy(Instantiate(fx, transform()), duration);
}

void CloudOnDamage::CloudNow() {
  wl::Clouded* prefab = cloudPrefab.get();
  // Without a prefab nobody is clouded, but OnDamage has already changed the state, so the exhaust
  // effect and the cooldown still run.
  if (!prefab) return;
  const Vector3 at = transform()->position();
  // Held by handle: attaching a cloud wakes it, and nothing it does may leave us a stale one.
  std::vector<Ref<Collider2D>> reached;
  for (Collider2D* c : Physics2D::OverlapCircleAll(Vector2(at), radius)) reached.emplace_back(c);
  int clouded = 0;
  for (const Ref<Collider2D>& ref : reached) {
    Collider2D* c = ref.get();
    if (!c || !IsTagAllowed(c->tag())) continue;
    GameObject* cloud = Instantiate(prefab->gameObject(), c->transform());
    if (!cloud) continue;
    // Clouded::Start copies duration into its own countdown, so this must be written before Start
    // runs.
    if (auto* made = cloud->GetComponent<wl::Clouded>()) made->duration = duration;
    ++clouded;
  }
  Log::Info("CloudOnDamage: " + gameObject()->name + " clouds " + std::to_string(clouded));
}

void CloudOnDamage::Update() {
  if (myState == MyState::WaitForDamage) return;
  if (counter > 0) {
    counter -= Time::deltaTime();
    return;
  }
  if (myState == MyState::Clouded) {
    myState = MyState::Cooldown;
    counter = cooldown;
  } else {
    myState = MyState::WaitForDamage;
    counter = 0;
  }
}

WL_REGISTER_COMPONENT(CloudOnDamage);

}  // namespace wl
