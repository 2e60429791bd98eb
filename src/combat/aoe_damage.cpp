#include "combat/aoe_damage.h"

#include <algorithm>
#include <cmath>

#include "combat/attack.h"
#include "combat/damage_taker.h"
#include "combat/i_bullet.h"
#include "combat/tag_list.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/particle_system.h"

namespace wl {

namespace {
// Blast queries share one list: no allocation per shell once it has grown.
std::vector<Collider2D*>& Scratch() {
  static std::vector<Collider2D*> hits;
  return hits;
}
// The smoke trail left behind is removed once its particles can have faded.
constexpr float kSmokeLinger = 2.5f;
}  // namespace

void AoeDamage::Awake() {
  for (const auto& c : gameObject()->components())
    if (dynamic_cast<IBullet*>(c.get())) {
      bullet = c.get();
      break;
    }
}

void AoeDamage::OnEnable() { EventManager::StartListening("SceneQuit", this, &AoeDamage::SceneQuit); }
void AoeDamage::OnDisable() { EventManager::StopListening("SceneQuit", this, &AoeDamage::SceneQuit); }
void AoeDamage::SceneQuit(GameObject*, const Text&, const Text&) { isQuitting = true; }
void AoeDamage::OnApplicationQuit() { isQuitting = true; }

bool AoeDamage::IsTagAllowed(const std::string& tag) const {
  return TagListAllows(tags, tag);
}

void AoeDamage::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->CompareTag("WallBreak") || !explosion) return;
  Destroy(Instantiate(explosion.get(), transform()->position(), explosion->transform()->localEulerAngles()),
          explosionDuration);
  LeaveSmoke();
  Destroy(gameObject());
}

void AoeDamage::LeaveSmoke() {
  if (transform()->childCount() == 0) return;
  GameObject* smoke = transform()->GetChild(0)->gameObject();
  smoke->transform()->SetParent(transform()->parent(), true);
  for (ParticleSystem* p : smoke->GetComponentsInChildren<ParticleSystem>(true)) p->Stop();
  Destroy(smoke, kSmokeLinger);
}

void AoeDamage::OnDestroy() {
  // The smoke is left behind before the shell goes (by its flight and by walls): a child still
  // here is already switched off and goes with it.
  if (isQuitting) return;
  if (Scene* scene = gameObject()->scene(); scene && scene->unloading) return;
  Blast();
}

void AoeDamage::Blast() {
  const Vector3 at = transform()->position();
  std::vector<Collider2D*>& hits = Scratch();
  Physics2D::OverlapCircleNonAlloc(Vector2(at), radius, hits);
  // Copied out first: damage can kill, and a death switches colliders off mid-loop.
  std::vector<Ref<Collider2D>> victims;
  victims.reserve(hits.size());
  for (Collider2D* c : hits) victims.emplace_back(c);
  for (const Ref<Collider2D>& ref : victims) {
    Collider2D* c = ref.get();
    if (!c || !IsTagAllowed(c->tag())) continue;
    DamageTaker* unit = c->gameObject()->GetComponent<DamageTaker>();
    if (!unit) continue;
    float r = Random::Range(0.6f, 1.1f);
    unit->TakeDamage(static_cast<int>(std::ceil(aoeDamageRate * r)));
  }
  if (GameObject* fx = explosion.get())
    Destroy(Instantiate(fx, at, fx->transform()->localEulerAngles()), explosionDuration);
  Attack::PlayAttack(sfx);
}

WL_REGISTER_COMPONENT(AoeDamage);

}  // namespace wl
