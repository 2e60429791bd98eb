#include "towers/smart_ice.h"

#include <algorithm>
#include <cmath>

#include "combat/animation_skeleton.h"
#include "combat/nav_agent.h"
#include "combat/tag_list.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/particle_system.h"
#include "progress/data_manager.h"
#include "uikit/colour_safe.h"

namespace wl {

namespace {
void Tint(GameObject* unit, Color c) {
  if (AnimationSkeleton* skeleton = unit->GetComponent<AnimationSkeleton>())
    if (SkeletonAnimation* figure = skeleton->skeletonAnimation.get()) figure->color = c;
}
}  // namespace

bool SmartIce::IsTagAllowed(const std::string& tag) const {
  return TagListAllows(tags, tag);
}

void SmartIce::Start() {
  timeToStop = DefaultTimeToStop + addtimeToStop;
  if (DataManager* data = DataManager::instance.get()) {
    auto it = data->progress.towerLevels.find(DataManager::TowerID_ice_id);
    if (it != data->progress.towerLevels.end() && it->second >= 3) timeToStop += timeToStop * 0.3f;
  }
}

void SmartIce::OnEnable() {
  EventManager::StartListening(ColourSafe::kChanged, this, &SmartIce::OnColourSafeChanged);
}

void SmartIce::OnDisable() {
  EventManager::StopListening(ColourSafe::kChanged, this, &SmartIce::OnColourSafeChanged);
}

void SmartIce::ShowChill(GameObject* unit, bool chilled) {
  tinted_ = chilled;
  Tint(unit, chilled ? ColourSafe::Chill() : Color::White());
  if (GameObject* m = mark.get()) m->SetActive(chilled && ColourSafe::IsOn());
}

void SmartIce::OnColourSafeChanged(GameObject*, const Text&, const Text&) {
  Transform* parent = transform()->parent();
  if (tinted_ && parent) ShowChill(parent->gameObject(), true);
}

void SmartIce::Update() {
  Transform* parent = transform()->parent();
  GameObject* unit = parent ? parent->gameObject() : nullptr;
  NavAgent* nav = unit ? unit->GetComponent<NavAgent>() : nullptr;
  if (!nav) return;
  const float now = Time::timeSinceLevelLoad();
  if (now < static_cast<float>(time)) return;
  timeToStop -= 1;
  time = static_cast<int>(std::floor(now)) + timePerDamage;
  if (!IsTagAllowed(unit->tag)) return;
  if (origialSpeed == 0) {
    origialSpeed = nav->speed;
    ShowChill(unit, true);
  }
  // The chill halves and later doubles whatever speed the unit has, the way "Speed" effects
  // multiply and divide it, so the two combine in any order: a dash that starts or ends
  // while the unit is chilled leaves it at the right speed. Alone it ends on exactly the
  // recorded speed.
  if (timeToStop > 0) {
    if (!slowed_) {
      nav->speed *= kChill;
      slowed_ = true;
    }
    return;
  }
  Unchill(nav);
  ShowChill(unit, false);
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) p->Stop();
  Destroy(gameObject(), 1);
}

void SmartIce::Unchill(NavAgent* nav) {
  if (!slowed_) return;
  slowed_ = false;
  if (nav) nav->speed /= kChill;
}

void SmartIce::OnDestroy() {
  // Taken off a unit that lives on (not at its end): the unit gets its speed back.
  Transform* parent = transform()->parent();
  if (slowed_ && parent) Unchill(parent->gameObject()->GetComponent<NavAgent>());
}

WL_REGISTER_COMPONENT(SmartIce);

}  // namespace wl
