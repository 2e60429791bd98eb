/*
 * Keeps a playback clock and turns it into bone transforms, slot images and slot colours on
 * demand. Update and the setters that affect the pose only change state and clear posed_; the next
 * pose accessor then runs ApplyPose. That pass starts again from the setup pose, then adds the
 * animation at time_, any running blend, the skin and the flip, so nothing accumulates between
 * passes. The one pose carried over is the snapshot SetAnimation takes for blending.
 */
#include "platform/anim/skeleton_instance.h"

#include <cmath>
#include <string>

#include "platform/core/log.h"

namespace wl {

// The later initialisers read data_, not `data`, which is empty after the move; this relies on
// data_ being declared first in the class.
SkeletonInstance::SkeletonInstance(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      mixDuration_(data_->defaultMix()),
      pose_(data_->bones().size()),
      mixFromPose_(data_->bones().size()),
      world_(data_->bones().size()),
      slotImage_(data_->slots().size(), kNoImage),
      slotColor_(data_->slots().size()),
      mixFromColor_(data_->slots().size()) {}

bool SkeletonInstance::SetAnimation(std::string_view name, bool loop) {
  int index = data_->FindAnimation(name);
  if (index < 0) {
    Log::Warning("Skeleton '" + data_->name() + "' has no animation '" + std::string(name) + "'");
    return false;
  }
  // Must run before animation_ and time_ change, since EnsurePosed samples them. Interrupting a
  // running blend captures the half-blended pose, so the figure does not jump.
  if (mixDuration_ > 0) {
    // The blend starts from the pose shown now. Same sizes every time, so these copies
    // reuse the vectors' storage.
    EnsurePosed();
    mixFromPose_ = pose_;
    mixFromColor_ = slotColor_;
    mixElapsed_ = 0;
    mixing_ = true;
  }
  animation_ = &data_->animations()[index];
  loop_ = loop;
  time_ = 0;
  completed_ = false;
  posed_ = false;
  return true;
}

void SkeletonInstance::ClearAnimation() {
  animation_ = nullptr;
  time_ = 0;
  completed_ = false;
  mixing_ = false;
  posed_ = false;
}

void SkeletonInstance::Update(float deltaSeconds) {
  if (!(deltaSeconds > 0)) return;
  float step = deltaSeconds * speed_;
  // Stands outside the completed_ check, so a blend still finishes when a short once-animation is
  // already holding its last frame.
  if (mixing_) {
    mixElapsed_ += step;
    if (mixElapsed_ >= mixDuration_) mixing_ = false;
  }
  bool justCompleted = false;
  if (animation_ && !completed_) {
    float duration = animation_->duration;
    if (loop_) {
      // Keeps the overshoot: at 0.9 of a 1 s loop, a step of 0.3 gives 0.2. The zero test avoids
      // fmod by 0, which yields NaN.
      time_ = duration > 0 ? std::fmod(time_ + step, duration) : 0;
    } else {
      time_ = std::min(time_ + step, duration);
      // Frame steps that add up to the duration may fall short of it by rounding.
      if (time_ >= duration - 1e-5f) {
        time_ = duration;
        completed_ = justCompleted = true;
      }
    }
  }
  // Cleared before the callback, so pose reads inside it see the final frame.
  posed_ = false;
  if (justCompleted && onComplete_) {
    // A copy, so the callback may replace itself or start another animation.
    CompletionCallback callback = onComplete_;
    callback(animation_->name);
  }
}

std::string_view SkeletonInstance::animationName() const {
  return animation_ ? std::string_view(animation_->name) : std::string_view();
}

void SkeletonInstance::SetLoop(bool loop) {
  loop_ = loop;
  // time_ stays at the duration, so the next Update wraps: a 0.1 step on a 1 s animation lands at
  // 0.1.
  if (loop && completed_) completed_ = false;
}

bool SkeletonInstance::SetSkin(std::string_view name) {
  int index = data_->FindSkin(name);
  if (index < 0) {
    Log::Warning("Skeleton '" + data_->name() + "' has no skin '" + std::string(name) + "'");
    return false;
  }
  skin_ = index;
  posed_ = false;
  return true;
}

void SkeletonInstance::SetFlipX(bool flip) {
  if (flip == flipX_) return;
  flipX_ = flip;
  posed_ = false;
}

void SkeletonInstance::SetSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }

void SkeletonInstance::SetMixDuration(float seconds) { mixDuration_ = seconds > 0 ? seconds : 0; }

void SkeletonInstance::ResolveSlot(int slot, int image, bool fromTimeline) const {
  // A key that empties the slot keeps it empty, even if the skin fills the empty setup slot.
  if (image != kNoImage || !fromTimeline) {
    // The first match wins, and its result is not looked up again, so swaps never chain.
    for (const SkinSwap& swap : data_->skins()[skin_].swaps[slot]) {
      if (swap.from == image) {
        image = swap.to;
        break;
      }
    }
  }
  slotImage_[slot] = image;
}

void SkeletonInstance::ApplyPose() const {
  posed_ = true;
  const std::vector<BoneData>& bones = data_->bones();
  const std::vector<SlotData>& slots = data_->slots();
  for (size_t i = 0; i < bones.size(); ++i) pose_[i] = {bones[i].position, bones[i].rotation, bones[i].scale};
  for (size_t i = 0; i < slots.size(); ++i) slotColor_[i] = slots[i].color;

  // kUnset marks slots with no attachment keys in this animation.
  constexpr int kUnset = -100;
  // Differs from kNoImage because a key may hold kNoImage to empty the slot, while an unkeyed slot
  // falls back to its setup image.
  for (int& image : slotImage_) image = kUnset;

  if (animation_) {
    float t = time_;
    for (const BoneTimeline& tl : animation_->bones) {
      BonePose& p = pose_[tl.bone];
      p.rotation += SampleRotation(tl.rotate, t, 0);
      p.position += SampleVector2(tl.translate, t, {0, 0});
      Vector2 s = SampleVector2(tl.scale, t, {1, 1});
      p.scale = {p.scale.x * s.x, p.scale.y * s.y};
    }
    for (const SlotTimeline& tl : animation_->slots) {
      if (!tl.attachment.empty()) slotImage_[tl.slot] = SampleStepped(tl.attachment, t, kNoImage);
      Color c = SampleColor(tl.color, t, slotColor_[tl.slot]);
      if (!tl.alpha.empty()) c.a = SampleFloat(tl.alpha, t, c.a);
      slotColor_[tl.slot] = c;
    }
  }

  // With 0.05 s elapsed of 0.2 s, w is 0.25, a quarter of the way to the new pose. Images are not
  // blended; they switch at once.
  if (mixing_ && mixDuration_ > 0) {
    float w = Mathf::Clamp01(mixElapsed_ / mixDuration_);
    for (size_t i = 0; i < pose_.size(); ++i) {
      const BonePose& from = mixFromPose_[i];
      BonePose& to = pose_[i];
      to.position = from.position + (to.position - from.position) * w;
      to.rotation = from.rotation + Mathf::DeltaAngle(from.rotation, to.rotation) * w;
      to.scale = from.scale + (to.scale - from.scale) * w;
    }
    for (size_t i = 0; i < slotColor_.size(); ++i)
      slotColor_[i] = Color::Lerp(mixFromColor_[i], slotColor_[i], w);
  }

  for (size_t i = 0; i < slots.size(); ++i) {
    int image = slotImage_[i];
    bool fromTimeline = image != kUnset;
    ResolveSlot(static_cast<int>(i), fromTimeline ? image : slots[i].attachment, fromTimeline);
  }

  const Affine2 skeletonSpace = flipX_ ? Affine2::Scale(-1, 1) : Affine2::Identity();
  for (size_t i = 0; i < bones.size(); ++i) {
    const BonePose& p = pose_[i];
    Affine2 local = Affine2::FromTRS(p.position, p.rotation, p.scale);
    // Parents precede children, so the parent's entry is already from this pass. Only root bones
    // take the flip; the rest inherit it.
    world_[i] = (bones[i].parent < 0 ? skeletonSpace : world_[bones[i].parent]) * local;
  }
}

}  // namespace wl
