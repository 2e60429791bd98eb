#pragma once
// A skeleton as authored in content/skeletons/*.json (format: content/skeletons/README.md):
// bones, image slots, skins and named animations, parsed and checked once and then shared,
// read-only, by every SkeletonInstance that plays it.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/affine2.h"
#include "platform/anim/animation_timeline.h"
#include "platform/core/math.h"

namespace wl {

/// Image index meaning "nothing drawn".
inline constexpr int kNoImage = -1;

struct BoneData {
  std::string name;
  int parent = -1;        ///< Index of an earlier bone; -1 for a bone in skeleton space.
  Vector2 position;       ///< In the parent's space, world units.
  float rotation = 0;     ///< Degrees, counter-clockwise.
  Vector2 scale{1, 1};    ///< Keep x and y equal: quad drawers cannot show the skew otherwise.
  float length = 0;       ///< Only for tools and debug drawing.
};

struct SlotData {
  std::string name;
  int bone = 0;
  int attachment = kNoImage;   ///< Setup image, an index into SkeletonData::images().
  Color color;                 ///< Setup colour, multiplied into the image.
  Vector2 pivot{0.5f, 0.5f};   ///< The point of the image put at `offset`, as fractions of its
                               ///< size from its bottom-left corner.
  Vector2 offset;              ///< Where the pivot sits in the bone's space.
  float rotation = 0;          ///< Of the image relative to the bone, degrees.
  Vector2 size;                ///< Of the image in world units, before bone scales.
  /// Maps the unit quad [-0.5, 0.5]² (image centre at the origin) to the bone's space.
  Affine2 quadToBone;
};

/// One image swap of a skin: wherever its slot would show `from`, it shows `to` instead
/// (either may be kNoImage). A `from` of kNoImage fills a slot that is empty in the setup
/// pose, but never one that an animation key empties.
struct SkinSwap {
  int from = kNoImage;
  int to = kNoImage;
};

/// Skins are alternatives to each other, each a list of changes against the slots' own
/// images; an instance starts with "default", which is empty unless the file fills it.
struct SkinData {
  std::string name;
  std::vector<std::vector<SkinSwap>> swaps;  ///< Per slot, usually empty or one entry.
};

/// Bone values are relative to the setup pose: rotation and translation are added to it,
/// scale multiplies it.
struct BoneTimeline {
  int bone = 0;
  std::vector<Keyframe<float>> rotate;
  std::vector<Keyframe<Vector2>> translate;
  std::vector<Keyframe<Vector2>> scale;
};

/// Slot values replace the setup values. Attachment keys hold image indices or kNoImage.
struct SlotTimeline {
  int slot = 0;
  std::vector<Keyframe<int>> attachment;
  std::vector<Keyframe<Color>> color;
  std::vector<Keyframe<float>> alpha;  ///< Overrides the alpha of `color` (or of the setup colour).
};

struct AnimationData {
  std::string name;
  float duration = 0;  ///< Seconds, at least the time of the last key.
  /// For walk and run cycles: the ground speed (units per second) the feet were drawn for,
  /// so a player can scale playback to the unit's real speed and keep the feet planted.
  /// 0 when not given.
  float moveSpeed = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
};

class SkeletonData {
 public:
  /// Parses a skeleton document. On any fault returns null and sets `error` to
  /// "<fileName>: <JSON pointer>: <what is wrong>", which is also written to the log.
  /// Never throws.
  static std::shared_ptr<const SkeletonData> Parse(std::string_view jsonText,
                                                   std::string_view fileName, std::string& error);
  static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::json& document,
                                                      std::string_view fileName,
                                                      std::string& error);
  /// Reads and parses a file; an unreadable file is an error like any other.
  static std::shared_ptr<const SkeletonData> LoadFile(const std::string& path, std::string& error);

  /// The document's "name", or the file name without folder and extension.
  const std::string& name() const { return name_; }
  /// Parents come before their children.
  const std::vector<BoneData>& bones() const { return bones_; }
  /// In draw order, back to front.
  const std::vector<SlotData>& slots() const { return slots_; }
  /// Skin 0 is always "default".
  const std::vector<SkinData>& skins() const { return skins_; }
  const std::vector<AnimationData>& animations() const { return animations_; }
  /// Every image resource path the skeleton can show ("art/units/orc_grunt/head"), each once.
  const std::vector<std::string>& images() const { return images_; }
  /// Seconds over which a newly set animation blends in from the pose before it; 0 = cut.
  float defaultMix() const { return defaultMix_; }

  /// Index, or -1 when there is none of that name.
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  int FindSkin(std::string_view name) const;
  int FindAnimation(std::string_view name) const;

 private:
  friend class SkeletonParser;
  SkeletonData() = default;

  std::string name_;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<SkinData> skins_;
  std::vector<AnimationData> animations_;
  std::vector<std::string> images_;
  float defaultMix_ = 0;
  std::map<std::string, int, std::less<>> animationIndex_;
};

}  // namespace wl
