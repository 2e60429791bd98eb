#pragma once
// One animated figure: plays the animations of a shared SkeletonData and keeps its posed
// bones and slots. A plain object; a component wraps it and feeds it game time.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/affine2.h"
#include "platform/anim/skeleton_data.h"
#include "platform/core/math.h"

namespace wl {

/// A bone's local pose after the animation is applied.
struct BonePose {
  Vector2 position;
  float rotation = 0;  ///< Degrees.
  Vector2 scale{1, 1};
};

class SkeletonInstance {
 public:
  /// Called when a once-animation reaches its end, with the animation's name. It may set
  /// another animation; it must not destroy the instance.
  using CompletionCallback = std::function<void(std::string_view animation)>;

  /// `data` must not be null. Starts in the setup pose with no animation, the default skin,
  /// speed 1, no flip and a white tint; the mix duration is the data's defaultMix.
  explicit SkeletonInstance(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }

  /// Starts the named animation from its beginning, looped or once; a name already playing
  /// starts over. The pose blends in from the current one over the mix duration. An unknown
  /// name logs a warning, changes nothing and returns false.
  bool SetAnimation(std::string_view name, bool loop);
  /// Stops animating and returns to the setup pose.
  void ClearAnimation();
  /// Advances by `deltaSeconds` × speed and poses the skeleton. Non-positive (or NaN) deltas
  /// change nothing. A once-animation stops on its last frame and calls the completion
  /// callback once; a looped one wraps around.
  void Update(float deltaSeconds);

  /// The animation playing (or held on its last frame); empty when none.
  std::string_view animationName() const;
  /// Seconds into the current animation, 0..duration.
  float time() const { return time_; }
  bool loop() const { return loop_; }
  /// Changes the loop flag of the current animation without restarting it; looping a
  /// completed once-animation lets it run again from where it stopped.
  void SetLoop(bool loop);
  /// True once a once-animation has reached its end (it holds the last frame).
  bool completed() const { return completed_; }
  void SetCompletionCallback(CompletionCallback callback) { onComplete_ = std::move(callback); }

  /// Switches to a skin by name ("default" always exists). Unknown names log a warning,
  /// change nothing and return false.
  bool SetSkin(std::string_view name);
  std::string_view skinName() const { return data_->skins()[skin_].name; }

  /// Mirrors the figure around the skeleton's origin (art faces right; flipped faces left).
  void SetFlipX(bool flip);
  bool flipX() const { return flipX_; }
  /// Multiplied into every slot's colour; (1, 1, 1, 1) leaves them as authored.
  void SetTint(Color tint) { tint_ = tint; }
  Color tint() const { return tint_; }
  /// Playback rate, 1 = as authored; negative values count as 0.
  void SetSpeed(float speed);
  float speed() const { return speed_; }
  /// Blend time in seconds for the next SetAnimation; 0 cuts straight to the new pose.
  void SetMixDuration(float seconds);
  float mixDuration() const { return mixDuration_; }

  // The posed state below is current after construction and after every call above.
  // Indices are those of data().bones() and data().slots().

  // The pose is worked out when first asked for after a change, so a figure that nobody
  // draws (a headless run) only keeps its clock.

  /// Local pose of a bone, in its parent's space.
  const BonePose& boneLocal(int bone) const { EnsurePosed(); return pose_[bone]; }
  /// Bone space → skeleton space, the flip included.
  const Affine2& boneWorld(int bone) const { EnsurePosed(); return world_[bone]; }
  /// The image index a slot shows (skin applied), or kNoImage.
  int slotImage(int slot) const { EnsurePosed(); return slotImage_[slot]; }
  /// The slot's colour with the tint multiplied in.
  Color slotColor(int slot) const { EnsurePosed(); return slotColor_[slot] * tint_; }

 private:
  void EnsurePosed() const {
    if (!posed_) ApplyPose();
  }
  void ApplyPose() const;
  void ResolveSlot(int slot, int image, bool fromTimeline) const;

  std::shared_ptr<const SkeletonData> data_;
  const AnimationData* animation_ = nullptr;
  float time_ = 0;
  bool loop_ = false;
  bool completed_ = false;
  float speed_ = 1;
  bool flipX_ = false;
  Color tint_;
  int skin_ = 0;
  float mixDuration_ = 0;
  float mixElapsed_ = 0;
  bool mixing_ = false;
  CompletionCallback onComplete_;

  mutable bool posed_ = false;
  mutable std::vector<BonePose> pose_;
  std::vector<BonePose> mixFromPose_;
  mutable std::vector<Affine2> world_;
  mutable std::vector<int> slotImage_;
  mutable std::vector<Color> slotColor_;
  std::vector<Color> mixFromColor_;
};

}  // namespace wl
