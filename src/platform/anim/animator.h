#pragma once
// Named clips of keyframed properties on an object and its children, played as states;
// triggers move between states along transitions authored in content.
//
//   {"type": "Animator", "defaultState": "Idle",
//    "clips": [{"name": "Idle", "length": 1, "loop": true, "tracks": [
//        {"path": "Glow", "property": "alpha", "keys": [[0, 1], [0.5, 0.4], [1, 1]]}]}],
//    "transitions": [{"from": "Idle", "trigger": "Open", "to": "Opening"},
//                    {"from": "Opening", "to": "Idle"}]}
// A transition without a trigger runs when its clip ends; "from": "*" is any state.
// Enabling the animator (activating its object) starts the default state afresh and drops
// waiting triggers, so a pooled object plays from the start each time it comes back.
// Properties: "positionX", "positionY", "scaleX", "scaleY", "scale", "rotation",
// "alpha", "colorR", "colorG", "colorB", "fillAmount" (an Image's), "active" (0/1, stepped),
// "sprite" (an image per key).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/field_codec.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"

namespace wl {

class CanvasGroup;
class Image;
class SpriteRenderer;

/// One keyframe of an Animator track. In content: [time, value] or [time, "img:<path>"] (a
/// "sprite" track; null shows no image), or {"time", "value", "sprite"}.
struct AnimatorKey {
  float time = 0;
  float value = 0;
  Sprite sprite;
};

template <>
struct FieldCodec<AnimatorKey> {
  static constexpr bool kHasRefs = false;
  static void Read(const Json& j, AnimatorKey& out, LoadContext& ctx);
  static Json Write(const AnimatorKey& k);
};

class Animator : public Component {
 public:
  using Key = AnimatorKey;
  struct Track {
    std::string path;
    std::string property;
    std::vector<Key> keys;
    static void Describe(TypeBuilder<Track>& t) {
      t.Field("path", &Track::path).Field("property", &Track::property).Field("keys", &Track::keys);
    }
  };
  struct Clip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    static void Describe(TypeBuilder<Clip>& t) {
      t.Field("name", &Clip::name)
          .Field("length", &Clip::length)
          .Field("loop", &Clip::loop)
          .Field("tracks", &Clip::tracks);
    }
  };
  struct Transition {
    std::string from;
    std::string trigger;
    std::string to;
    static void Describe(TypeBuilder<Transition>& t) {
      t.Field("from", &Transition::from).Field("trigger", &Transition::trigger).Field("to", &Transition::to);
    }
  };

  std::vector<Clip> clips;
  std::vector<Transition> transitions;
  std::string defaultState;
  float speed = 1;
  /// Runs on real time (interface animations that play while paused).
  bool unscaledTime = false;

  /// Plays a state from its start; an unknown name is logged and ignored.
  void Play(const std::string& state);
  void SetTrigger(const std::string& trigger);
  void ResetTrigger(const std::string& trigger);
  std::vector<std::string> GetClipNames() const;
  const std::string& currentState() const { return state_; }
  /// Seconds into the current state.
  float stateTime() const { return time_; }
  bool IsInState(const std::string& state) const { return state_ == state; }

  static void Describe(TypeBuilder<Animator>& t) {
    t.Field("clips", &Animator::clips)
        .Field("transitions", &Animator::transitions)
        .Field("defaultState", &Animator::defaultState)
        .Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime);
  }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  enum class Property : uint8_t {
    kNone, kSprite, kActive, kPositionX, kPositionY, kScaleX, kScaleY, kScale, kRotation,
    kFillAmount, kAlpha, kColorR, kColorG, kColorB
  };
  /// A track of the playing clip with its target and components found, so a frame only
  /// writes values: resolved when the clip starts and again whenever the animator's
  /// subtree changes shape (Transform::structureVersion), never by name each frame.
  struct BoundTrack {
    const Track* track = nullptr;
    Transform* target = nullptr;
    Property property = Property::kNone;
    SpriteRenderer* spriteRenderer = nullptr;
    Image* image = nullptr;
    CanvasGroup* group = nullptr;
    /// The target's colours (sprite, graphic, skeleton): colours_[firstColour, +colourCount).
    uint32_t firstColour = 0, colourCount = 0;
  };

  static Property PropertyNamed(const std::string& property);
  const Clip* FindClip(const std::string& name) const;
  /// The current state's clip (kept by index, checked against its name).
  const Clip* CurrentClip();
  void Bind(const Clip& clip);
  bool BindingCurrent(const Clip& clip) const;
  void Apply(const Clip& clip, float t);
  void ApplyTrack(const BoundTrack& b, float t);
  std::string state_;
  size_t clipIndex_ = 0;
  float time_ = 0;
  std::vector<std::string> triggers_;
  std::vector<BoundTrack> bound_;
  std::vector<Color*> colours_;
  const Clip* boundClip_ = nullptr;
  const Track* boundTracks_ = nullptr;
  size_t boundTrackCount_ = 0;
  uint32_t boundVersion_ = 0;
};

}  // namespace wl
