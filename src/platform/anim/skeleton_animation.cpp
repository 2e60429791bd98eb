/*
 * Connects a skeleton file to a playing figure. Load fetches the shared data, builds this figure's
 * own instance and applies the skin and animation; Update reloads when the file name has changed,
 * hands over tint, mirroring and speed, then advances the instance. Names set before an instance
 * exists are remembered and applied by Load.
 */
#include "platform/anim/skeleton_animation.h"

#include <map>

#include "platform/anim/skeleton_instance.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace wl {

namespace {
// Skeleton files are shared read-only by every figure that uses them.
std::shared_ptr<const SkeletonData> LoadData(const std::string& resourcePath) {
  // Keyed by file and kept until the program ends, null results included, so a file changed on
  // disk is not read again.
  static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
  Engine* e = Engine::Current();
  if (!e || resourcePath.empty()) return nullptr;
  std::string file = e->resources().FilePath(resourcePath, ".json");
  auto it = cache.find(file);
  if (it != cache.end()) return it->second;
  std::string error;
  auto data = SkeletonData::LoadFile(file, error);
  if (!data) Log::Error(error);
  cache[file] = data;  // a broken file is reported once, not per figure
  return data;
}
}  // namespace

// Out of line, like the destructor: users need not see SkeletonInstance.
SkeletonAnimation::SkeletonAnimation() : Renderer(Kind::Skeleton) {}

// Only the authored settings are copied. The copy gets its own instance from Load and starts with
// initialAnimation, not with what the source was playing.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& o)
    : Renderer(o),
      skeletonData(o.skeletonData),
      initialSkin(o.initialSkin),
      initialAnimation(o.initialAnimation),
      loop(o.loop),
      timeScale(o.timeScale),
      color(o.color),
      flipX(o.flipX) {}

SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::Awake() { Load(); }

void SkeletonAnimation::Load() {
  // Recorded before loading, so a file that fails is not tried again at every update.
  loadedData_ = skeletonData;
  instance_.reset();
  auto data = LoadData(skeletonData);
  if (!data) return;
  instance_ = std::make_unique<SkeletonInstance>(data);
  if (!initialSkin.empty() && initialSkin != "default") instance_->SetSkin(initialSkin);
  // A selection already made wins over the initial animation, so it survives a change of file.
  std::string start = animationName_.empty() ? initialAnimation : animationName_;
  if (!start.empty()) SetAnimationName(start);
}

void SkeletonAnimation::SetAnimationName(const std::string& animation) {
  animationName_ = animation;
  // `loop` is read at this moment; changing it later takes effect with the next selection.
  if (instance_) instance_->SetAnimation(animation, loop);
}

void SkeletonAnimation::SetSkin(const std::string& skin) {
  // Stored as the initial skin so that a reload keeps it.
  initialSkin = skin;
  if (instance_) instance_->SetSkin(skin);
}

bool SkeletonAnimation::IsComplete() const { return instance_ && instance_->completed(); }

float SkeletonAnimation::AnimationDuration() const {
  if (!instance_) return 0;
  int i = instance_->data().FindAnimation(animationName_);
  // Time in the file, not divided by timeScale; 0 for a name the file does not have.
  return i >= 0 ? instance_->data().animations()[static_cast<size_t>(i)].duration : 0.0f;
}

void SkeletonAnimation::Update() {
  // Code that adds the component sets the file after Awake: pick it up here.
  if (skeletonData != loadedData_) Load();
  if (!instance_) return;
  instance_->SetTint(color);
  instance_->SetFlipX(flipX);
  instance_->SetSpeed(timeScale);
  instance_->Update(Time::deltaTime());
}

WL_REGISTER_COMPONENT(SkeletonAnimation);

}  // namespace wl
