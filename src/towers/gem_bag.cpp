/*
 * Slides the bag in and out by tweens, with Update() counting whole seconds of level time in
 * between; show() may be called again at any point and restarts the count.
 */
#include "towers/gem_bag.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/tween/tweens.h"
#include "progress/data_manager.h"

namespace wl {

void GemBag::Start() { pos = transform()->localPosition(); }

Vector3 GemBag::LocalOf(Vector3 world) const {
  Transform* parent = transform()->parent();
  return parent ? parent->InverseTransformPoint(world) : world;
}

void GemBag::show() {
  if (posSHow) {
    slide_.Kill();
    Vector3 to = LocalOf(posSHow->position());
    slide_ = Tweens::LocalMove(transform(), {to.x, to.y, pos.z}, kShowSeconds);
  }
  timeToHide = 3;
}

void GemBag::Update() {
  float now = Time::timeSinceLevelLoad();
  if (now < static_cast<float>(time)) return;
  // Shown at 4.3 with the next tick at 5, the count of 3 runs out at 7; the bag leaves at 9 and
  // rests at 9.5.
  time = static_cast<int>(std::floor(now)) + 1;
  if (timeToHide <= 0) return;
  if (--timeToHide > 0) return;
  timeToHide = -1;
  slide_.Kill();
  slide_ = Tweens::LocalMove(transform(), {pos.x, pos.y, 0}, kHideSeconds).SetDelay(kHideDelay);
}

void GemBag::setTextGem() {
  if (text && DataManager::instance) text->SetText(std::to_string(DataManager::instance->progress.gem));
}

WL_REGISTER_COMPONENT(GemBag);

}  // namespace wl
