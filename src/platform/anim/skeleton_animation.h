#pragma once
// The player of a skeletal figure (bones with image slots, see content/skeletons/README.md):
// draws it and plays its named animations, looped or once according to `loop`.

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/renderer.h"

namespace wl {

class SkeletonInstance;

class SkeletonAnimation : public Renderer {
 public:
  /// Resource path of the skeleton file ("skeletons/orc_grunt"). Changing it loads the new
  /// figure at the next update.
  std::string skeletonData;
  std::string initialSkin = "default";
  /// Animation started when it wakes; empty starts none.
  std::string initialAnimation;
  /// Whether a selected animation loops.
  bool loop = true;
  float timeScale = 1;
  Color color = Color::White();
  /// Mirrors the figure about its origin (the art faces right; flipped, it faces left).
  bool flipX = false;

  SkeletonAnimation();
  SkeletonAnimation(const SkeletonAnimation& other);
  ~SkeletonAnimation() override;

  /// The selected animation's name ("" when none).
  const std::string& AnimationName() const { return animationName_; }
  /// Plays `name` from its start, looping per `loop`. Unknown names are logged.
  void SetAnimationName(const std::string& name);
  void SetSkin(const std::string& skin);
  /// Played to its end (for animations that do not loop).
  bool IsComplete() const;
  /// Seconds of the selected animation.
  float AnimationDuration() const;
  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  /// The runtime instance, null before it wakes or when the file failed to load.
  SkeletonInstance* instance() const { return instance_.get(); }

  static void Describe(TypeBuilder<SkeletonAnimation>& t) {
    t.Base<Renderer>()
        .Field("skeletonData", &SkeletonAnimation::skeletonData)
        .Field("initialSkin", &SkeletonAnimation::initialSkin)
        .Field("initialAnimation", &SkeletonAnimation::initialAnimation)
        .Field("loop", &SkeletonAnimation::loop)
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Field("color", &SkeletonAnimation::color)
        .Field("flipX", &SkeletonAnimation::flipX)
        .State("animation", &SkeletonAnimation::animationName_);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Load();
  std::string animationName_;
  std::string loadedData_;  // the file instance_ was made from
  std::unique_ptr<SkeletonInstance> instance_;
};

}  // namespace wl
