/*
 * Drives a three-part hit point bar by polling. ShowHealbar merely sets a flag and a countdown;
 * Update picks them up on its next tick, reads the unit's hit points and resizes the bars. The red
 * bar's starting scale is the yardstick for every length, so Start has to run before the first
 * resize.
 */
#include "combat/heath_bar.h"

#include "combat/damage_taker.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"

namespace wl {

void HeathBar::Start() {
  if (Transform* red = healbarred.get()) defaultHealbarScale = red->localScale();
}

void HeathBar::init(DamageTaker* m) {
  monster = m;
  timeShowHealbar = 0;
}

void HeathBar::ShowHealbar() {
  HealbarValueChanged = true;
  // 200 ticks of 0.1 s keep the bar up for about 20 s; a further change refills the countdown and
  // does not add to it.
  if (timeShowHealbar < maxTimeShowHealbar) timeShowHealbar = maxTimeShowHealbar;
}

void HeathBar::SetPartsActive(bool active) {
  for (const Ref<Transform>* part : {&healbarbgm, &healbaryal, &healbarred})
    if (Transform* t = part->get())
      if (t->gameObject()->activeSelf() != active) t->gameObject()->SetActive(active);
}

void HeathBar::HeathBarActive() { SetPartsActive(true); }
void HeathBar::HeathBarDeactive() { SetPartsActive(false); }

void HeathBar::setOrderSorting(int thisOrderSorting) {
  if (!healbarred) return;
  auto order = [](const Ref<Transform>& part, int value) {
    if (Transform* t = part.get())
      if (SpriteRenderer* r = t->gameObject()->GetComponent<SpriteRenderer>()) r->sortingOrder = value;
  };
  order(healbarbgm, thisOrderSorting);
  order(healbaryal, thisOrderSorting + 1);
  order(healbarred, thisOrderSorting + 2);
}

void HeathBar::setHealbarValue() {
  DamageTaker* m = monster.get();
  if (!m) return;
  if (m->currentHitpoints <= 0) {
    HeathBarDeactive();
    return;
  }
  float ratio = m->hitpoints > 0 ? static_cast<float>(m->currentHitpoints) / static_cast<float>(m->hitpoints) : 0;
  // temp holds the ratio last drawn, so an unchanged value does not start the yellow bar's tweens
  // again.
  if (ratio == temp) return;
  temp = ratio;
  Transform* red = healbarred.get();
  if (!red) return;
  // At a full scale of 1 and 30 of 40 hit points, w is 0.75 and the local x becomes -0.25: the bar
  // shifts left by the scale it loses.
  float w = ratio * defaultHealbarScale.x;
  Vector3 s = red->localScale();
  Vector3 p = red->localPosition();
  Vector3 scale{w, s.y, s.z};
  Vector3 position{w - defaultHealbarScale.x, p.y, p.z};
  // The yellow bar keeps the old length a moment, then drains to the red one.
  if (Transform* yellow = healbaryal.get()) {
    Tweens::Scale(yellow, scale, 0.3f).SetDelay(0.2f);
    Tweens::LocalMove(yellow, position, 0.3f).SetDelay(0.2f);
  }
  red->SetLocalScale(scale);
  red->SetLocalPosition(position);
}

void HeathBar::Update() {
  KeepReadingLeftToRight();
  double now = Time::timeSinceLevelLoad();
  if (time > now) return;
  time = now + 0.1;
  if (timeShowHealbar <= 0) {
    HeathBarDeactive();
    return;
  }
  timeShowHealbar -= 1;
  if (HealbarValueChanged) {
    // Activation comes first because setHealbarValue hides the parts again at 0 hit points; in the
    // other order a dead unit would show its bar.
    HeathBarActive();
    setHealbarValue();
    HealbarValueChanged = false;
  }
}

void HeathBar::KeepReadingLeftToRight() {
  // Units face left by a negative x scale; the bar under them must not mirror with it, or
  // it would drain toward the other end every time the unit turns.
  Transform* t = transform();
  Transform* parent = t->parent();
  if (!parent) return;
  Vector3 s = t->localScale();
  bool mirrored = (parent->lossyScale().x < 0) != (s.x < 0);
  // With the parent at -1 and the bar at 1, the bar becomes -1 and its world sign is positive;
  // next frame the signs agree and nothing flips.
  if (mirrored) t->SetLocalScale({-s.x, s.y, s.z});
}

WL_REGISTER_COMPONENT(HeathBar);

}  // namespace wl
