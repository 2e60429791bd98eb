/*
 * Runs ranged attacks as timed routines, one kind per `towerName`. Awake reads the parent's Tower
 * and its saved upgrade level and raises the stats. TryAttack waits for the counter that
 * FixedUpdate grows, then Fire starts a routine that sits out `fireDelay`, checks that what it
 * needs still exists, and either launches an armed projectile or switches on a jet. LostTarget
 * winds the fire and ice jets down.
 */
#include "combat/attack_ranged.h"

#include "combat/aoe_damage.h"
#include "combat/i_bullet.h"
#include "combat/nav_agent.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "progress/data_manager.h"
#include "battle/ui_manager.h"  // Tower holds a Ref to it
#include "towers/tower.h"

namespace wl {

namespace {

IBullet* BulletOf(GameObject* go) { return go ? go->GetComponent<IBullet>() : nullptr; }

// Shows or hides the children of `parent` named "bullet": the arrows drawn loaded on a
// ballista's launchers.
void ShowLoadedArrows(Transform* parent, bool show) {
  if (!parent) return;
  for (Transform* child : parent->children())
    if (child->gameObject()->name == "bullet") child->gameObject()->SetActive(show);
}

// Starts only systems at rest, so a jet already spraying runs on unbroken when the next attack
// comes.
void PlayStopped(GameObject* go) {
  for (ParticleSystem* p : go->GetComponentsInChildren<ParticleSystem>(true))
    if (!p->isPlaying()) p->Play();
}

void StopPlaying(GameObject* go) {
  for (ParticleSystem* p : go->GetComponentsInChildren<ParticleSystem>(true))
    if (p->isPlaying()) p->Stop();
}

// The ice tower's spray: only the direct children named "Ice" are the jet.
template <class Fn>
void ForEachIceJet(GameObject* go, Fn fn) {
  for (Transform* child : go->transform()->children())
    if (child->gameObject()->name == "Ice") fn(child->gameObject());
}

}  // namespace

float AttackRanged::AngleBetweenVector2(Vector2 vec1, Vector2 vec2) {
  return NavAgent::AngleBetweenVector2(vec1, vec2);
}

void AttackRanged::Awake() {
  anim = gameObject()->GetComponentInParent<Animator>();
  // Set before ApplyUpgrades, which can only shorten `cooldown`, so the counter is already full
  // and the first attack need not wait.
  cooldownCounter = cooldown;
  Transform* parent = transform()->parent();
  Tower* tower = parent ? parent->gameObject()->GetComponent<Tower>() : nullptr;
  towerID = tower ? tower->ID : 0;
  // Stays 0 without a Tower, a DataManager or a saved entry, and level 0 earns no upgrade.
  tower_lv = 0;
  if (tower)
    if (DataManager* data = DataManager::instance.get()) {
      auto it = data->progress.towerLevels.find(towerID);
      if (it != data->progress.towerLevels.end()) tower_lv = it->second;
    }
  ApplyUpgrades();
}

// Changes the stats in place, so a second call would stack the bonuses again; Awake calls it once.
void AttackRanged::ApplyUpgrades() {
  // Damage first: the air-damage bonus is taken from the raised damage.
  switch (towerID) {
    case DataManager::TowerID_ballista_id:
      // Bonuses add up with the level and round down: at level 5, damage 10 becomes 12, a 1 s
      // cooldown becomes 0.8 s, and airdamage 10 gains 12 * 20 / 100 = 2.
      if (tower_lv >= 5) damage += damage * 20 / 100;
      if (tower_lv >= 4) cooldown += cooldown * -0.2f;
      if (tower_lv >= 2) airdamage += damage * 20 / 100;
      break;
    case DataManager::TowerID_light_id:
      if (tower_lv >= 5) damage += damage * 10 / 100;
      if (tower_lv >= 4) cooldown += cooldown * -0.1f;
      if (tower_lv >= 2) airdamage += damage * 20 / 100;
      break;
    case DataManager::TowerID_cannon_id:
      if (tower_lv >= 5) damage += damage * 10 / 100;
      if (tower_lv >= 2) cooldown += cooldown * -0.2f;  // the cannon's fire rate comes early
      break;
    default:
      break;
  }
}

void AttackRanged::Start() {
  // Rest position the barrel returns to after each recoil; as a world position it fits only while
  // the tower stays put.
  if (GameObject* top = Top.get()) TopPos = top->transform()->position();
}

void AttackRanged::FixedUpdate() { GrowCounter(cooldownCounter); }

void AttackRanged::TryAttack(Transform* target) {
  if (Ready(cooldownCounter)) Fire(target);
}

Transform* AttackRanged::FirePoint() const {
  Transform* t = firePoint.get();
  return t ? t : transform();
}

void AttackRanged::TriggerAttackAnimation() {
  Animator* a = anim.get();
  if (!a) return;
  for (const Animator::Clip& clip : a->clips)
    if (clip.name == "Attack") {
      a->SetTrigger("attack");
      return;
    }
}

void AttackRanged::Fire(Transform* target) {
  // Each sequence takes the template now: a skill that swaps it for a moment gets its shot.
  Ref<GameObject> prefab = arrowPrefab;
  if (towerName == "Cannon") StartRoutine(CannonShot(target, prefab));
  else if (towerName == "Ballista") StartRoutine(BallistaShot(target, prefab));
  else if (towerName == "FireFighter") StartRoutine(FlameShot(target, false));
  else if (towerName == "Ice Gun") StartRoutine(FlameShot(target, true));
  else if (towerName == "Super") StartRoutine(SuperShot(target, prefab));
  else StartRoutine(PlainShot(target, prefab));
}

void AttackRanged::Fire(Transform* target, GameObject* prefab) { StartRoutine(PlainShot(target, prefab)); }

// The Refs live in the routine and test false once their object is gone, hence the same check on
// both sides of the wait.
Routine AttackRanged::PlainShot(Ref<Transform> target, Ref<GameObject> prefab) {
  if (!target || !prefab) co_return;
  TriggerAttackAnimation();
  co_await WaitSeconds(fireDelay);
  if (!target || !prefab) co_return;
  Transform* from = FirePoint();
  GameObject* shot = Instantiate(prefab.get(), from->position(), from->eulerAngles());
  if (IBullet* bullet = BulletOf(shot)) {
    bullet->SetDamage(damage);
    bullet->Fire(target.get());
  }
  PlayAttack(sfx);
}

Routine AttackRanged::CannonShot(Ref<Transform> target, Ref<GameObject> prefab) {
  if (!target || !prefab) co_return;
  TriggerAttackAnimation();
  co_await WaitSeconds(fireDelay);
  if (!target) co_return;
  // Comes on top of `fireDelay`: with a delay of 0.3 s the shell leaves 0.5 s after the attack
  // began.
  co_await WaitSeconds(0.2f);
  if (!target || !prefab) co_return;
  isPause = true;
  if (Top && Pull) Tweens::Move(Top->transform(), Pull->transform()->position(), 0.2f);
  if (ParticleSystem* flash = shotEffect.get()) flash->Play();
  Transform* from = FirePoint();
  float a = AngleBetweenVector2(Vector2(from->position()), Vector2(target->position()));
  GameObject* shell = Instantiate(prefab.get(), from->position(), a);
  if (IBullet* bullet = BulletOf(shell)) {
    bullet->SetDamage(damage);
    bullet->Fire(target.get());
  }
  if (AoeDamage* blast = shell ? shell->GetComponent<AoeDamage>() : nullptr) {
    // Splash is 32% of the direct damage, cut to a whole number: 50 gives 16, 3 gives 0. It is set
    // on the new shell, so the template keeps its own value.
    blast->aoeDamageRate = static_cast<float>(damage * 32 / 100);
    if (tower_lv >= 3) blast->radius *= 1.2f;
  }
  PlayAttack(sfx);
  // The barrel pulls back for 0.2 s, then returns over 0.2 s; `isPause` drops halfway through the
  // return, 0.3 s after the shot.
  co_await WaitSeconds(0.2f);
  if (Top) Tweens::Move(Top->transform(), TopPos, 0.2f);
  co_await WaitSeconds(0.1f);
  isPause = false;
}

void AttackRanged::ArmBallistaArrow(GameObject* arrow, Transform* target) const {
  IBullet* bullet = BulletOf(arrow);
  if (!bullet) return;
  const GameObject* victim = target->gameObject();
  if (isAirMode) {
    if (SpriteRenderer* look = arrow->GetComponentInChildren<SpriteRenderer>(true)) look->sprite = airBullet;
    // Air mode adds 30% to the air damage: 12 becomes 1560 / 100 = 15. Where no branch matches,
    // SetDamage is not called and the arrow keeps what it came with.
    if (victim->CompareTag("FlyingEnemy")) bullet->SetDamage(airdamage * 130 / 100);
  } else if (victim->CompareTag("Enemy")) {
    bullet->SetDamage(damage);
  } else if (victim->CompareTag("FlyingEnemy")) {
    bullet->SetDamage(airdamage);
  }
}

// Counted from the first arrow, the second flies at 0.15 s, the first launcher reloads at 0.55 s
// and the second at 0.7 s. If the target is gone at 0.15 s, the first reloads at 0.4 s.
Routine AttackRanged::BallistaShot(Ref<Transform> target, Ref<GameObject> prefab) {
  if (!target || !prefab) co_return;
  TriggerAttackAnimation();
  co_await WaitSeconds(fireDelay);
  if (!target || !prefab) co_return;
  Transform* first = FirePoint();
  ShowLoadedArrows(first, false);
  PlayAttack(sfx);
  GameObject* arrow = Instantiate(prefab.get(), first->position(), first->eulerAngles());
  ArmBallistaArrow(arrow, target.get());
  if (IBullet* bullet = BulletOf(arrow)) bullet->Fire(target.get());
  PlayAttack(sfx);
  co_await WaitSeconds(0.15f);
  if (!target) {
    // No second arrow, but the first launcher still reloads.
    co_await WaitSeconds(0.25f);
    ShowLoadedArrows(FirePoint(), true);
    co_return;
  }
  Transform* second = Pull ? Pull->transform() : FirePoint();
  // Without `Pull` both arrows leave the same launcher, and null makes this call do nothing.
  ShowLoadedArrows(Pull ? second : nullptr, false);
  arrow = Instantiate(prefab.get(), second->position(), second->eulerAngles());
  ArmBallistaArrow(arrow, target.get());
  if (IBullet* bullet = BulletOf(arrow)) bullet->Fire(target.get());
  co_await WaitSeconds(0.4f);
  ShowLoadedArrows(FirePoint(), true);
  co_await WaitSeconds(0.15f);
  if (Pull) ShowLoadedArrows(Pull->transform(), true);
}

Routine AttackRanged::FlameShot(Ref<Transform> target, bool ice) {
  if (!target) co_return;
  TriggerAttackAnimation();
  co_await WaitSeconds(fireDelay);
  if (!target) co_return;
  if (GameObject* jet = FireFighter.get()) {
    // No projectile is made here: the jet is a lasting object, so its damage is refreshed at each
    // attack.
    if (IBullet* bullet = BulletOf(jet)) bullet->SetDamage(damage);
    if (ice) ForEachIceJet(jet, PlayStopped);
    else PlayStopped(jet);
  }
  PlayAttack(sfx);
}

Routine AttackRanged::SuperShot(Ref<Transform> target, Ref<GameObject> prefab) {
  if (!target || !prefab) co_return;
  TriggerAttackAnimation();
  if (ParticleSystem* charge = shotEffect.get()) charge->Play();
  PlaySound(sfx);
  co_await WaitSeconds(fireDelay);
  // Stopped before the check, so the charge effect ends even when the target was lost during the
  // wind-up.
  if (ParticleSystem* charge = shotEffect.get()) charge->Stop();
  if (!target || !prefab) co_return;
  Transform* from = FirePoint();
  GameObject* ball = Instantiate(prefab.get(), from->position(), from->eulerAngles());
  if (IBullet* bullet = BulletOf(ball)) {
    if (target->gameObject()->CompareTag("Enemy")) bullet->SetDamage(damage);
    else if (target->gameObject()->CompareTag("FlyingEnemy")) bullet->SetDamage(airdamage);
    bullet->Fire(target.get());
  }
  PlaySound(sfx2);
}

void AttackRanged::LostTarget(Transform*, int targetNumber) {
  // A jet runs on while other colliders are still in range.
  if (targetNumber > 0 || !FireFighter) return;
  if (towerName == "FireFighter") StartRoutine(FlameDiesDown());
  else if (towerName == "Ice Gun") ForEachIceJet(FireFighter.get(), StopPlaying);
}

// The flame burns on for 1.5 s, whereas the ice spray is stopped at once. The jet is looked up
// after the wait because it may be gone by then.
Routine AttackRanged::FlameDiesDown() {
  co_await WaitSeconds(1.5f);
  if (GameObject* jet = FireFighter.get()) StopPlaying(jet);
}

WL_REGISTER_COMPONENT(AttackRanged);

}  // namespace wl
