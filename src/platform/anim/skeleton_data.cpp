/*
 * Reads a skeleton document into a SkeletonData and refuses it as a whole at the first fault.
 * LoadFile reads the text, Parse turns it into JSON and FromJson runs SkeletonParser over it, so
 * all three entrances share the same checks. The parser resolves names to indices as it goes:
 * bones first, then slots, skins and animations, each relying on the tables filled before it.
 * Helpers report a fault by throwing ParseFailure with the JSON pointer of the value, and FromJson
 * turns that into the error text and a null result.
 */
#include "platform/anim/skeleton_data.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/document_reader.h"
#include "platform/core/log.h"

namespace wl {

using nlohmann::json;

namespace {

/// Thrown inside the parser only; Parse turns it into the error text.
struct ParseFailure {
  // JSON pointer of the faulty value, such as "/bones/2/name"; Fail writes the document root as
  // "/".
  std::string path;
  std::string message;
};

// Being noreturn, it lets callers go on as if the check had passed, and lets Curve end without a
// return value.
[[noreturn]] void Fail(const std::string& path, std::string message) {
  throw ParseFailure{path.empty() ? "/" : path, std::move(message)};
}

/// JSON pointer step for an object key ('~' and '/' escaped as the pointer syntax wants).
std::string Child(const std::string& path, std::string_view key) {
  std::string out = path + "/";
  // Going character by character means an escape just written is not escaped again: the key
  // "a/b~c" becomes "a~1b~0c".
  for (char ch : key) {
    if (ch == '~') out += "~0";
    else if (ch == '/') out += "~1";
    else out += ch;
  }
  return out;
}

std::string Child(const std::string& path, size_t index) { return path + "/" + std::to_string(index); }

void ExpectObject(const json& v, const std::string& path) {
  if (!v.is_object()) Fail(path, "must be an object");
}

void ExpectArray(const json& v, const std::string& path) {
  if (!v.is_array()) Fail(path, "must be an array");
}

/// Rejects keys the format does not know, so a misspelt "rotaton" is not silently ignored.
void CheckKeys(const json& obj, const std::string& path, std::initializer_list<std::string_view> allowed) {
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    bool known = false;
    for (std::string_view a : allowed) known = known || it.key() == a;
    if (!known) Fail(Child(path, it.key()), "unknown key '" + it.key() + "'");
  }
}

// A key present with the value null still gives a pointer, so null is not the same as absent:
// "position": null fails in Pair, while "attachment": null means no image. The pointer leads into
// `obj` and lasts no longer than the document.
const json* Optional(const json& obj, std::string_view key) {
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

const json& Required(const json& obj, std::string_view key, const std::string& path) {
  const json* v = Optional(obj, key);
  // The fault is placed at the enclosing object, since a missing key has no pointer of its own.
  if (!v) Fail(path, "missing key '" + std::string(key) + "'");
  return *v;
}

float Number(const json& v, const std::string& path) {
  if (!v.is_number()) Fail(path, "must be a number");
  double d = v.get<double>();
  // Checked as a double before narrowing: 1e30 lies well below the largest float, about 3.4e38, so
  // the cast cannot overflow to infinity.
  if (!std::isfinite(d) || std::fabs(d) > 1e30) Fail(path, "must be a finite number of sensible size");
  return static_cast<float>(d);
}

float NonNegative(const json& v, const std::string& path) {
  float f = Number(v, path);
  if (f < 0) Fail(path, "must not be negative");
  return f;
}

Vector2 Pair(const json& v, const std::string& path) {
  if (!v.is_array() || v.size() != 2) Fail(path, "must be an array of two numbers");
  // Each number is checked under its own index, so a bad y is reported at ".../position/1".
  return {Number(v[0], Child(path, 0)), Number(v[1], Child(path, 1))};
}

/// A scale: one number for both axes, or [x, y].
Vector2 ScaleValue(const json& v, const std::string& path) {
  if (v.is_number()) {
    // A single 2 means {2, 2}.
    float s = Number(v, path);
    return {s, s};
  }
  if (!v.is_array()) Fail(path, "must be a number or an array of two numbers");
  return Pair(v, path);
}

std::string Name(const json& v, const std::string& path) {
  if (!v.is_string() || v.get_ref<const std::string&>().empty()) Fail(path, "must be a non-empty text");
  return v.get<std::string>();
}

Color ColorValue(const json& v, const std::string& path) {
  Color c;
  if (!v.is_string() || !Color::FromHex(v.get_ref<const std::string&>().c_str(), c))
    Fail(path, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  return c;
}

CurveType Curve(const json& v, const std::string& path) {
  static const std::pair<std::string_view, CurveType> kCurves[] = {
      {"linear", CurveType::Linear},   {"stepped", CurveType::Stepped},
      {"easeIn", CurveType::EaseIn},   {"easeOut", CurveType::EaseOut},
      {"easeInOut", CurveType::EaseInOut}};
  // Names must match in case. A value that is not a text falls through to the same message as an
  // unknown name.
  if (v.is_string()) {
    for (const auto& [name, curve] : kCurves)
      if (v.get_ref<const std::string&>() == name) return curve;
  }
  Fail(path, "must be one of \"linear\", \"stepped\", \"easeIn\", \"easeOut\", \"easeInOut\"");
}

}  // namespace

/// Builds a SkeletonData from a document; every check names the JSON pointer it failed at.
class SkeletonParser {
 public:
  explicit SkeletonParser(SkeletonData& out) : out_(out) {}

  // The order of sections is fixed here, whatever their order in the document: slots look up
  // bones, skins need the number of slots, and animations look up both bones and slots. A failure
  // part way leaves `out_` half filled, and FromJson then drops it.
  void Parse(const json& doc) {
    ExpectObject(doc, "");
    CheckKeys(doc, "", {"name", "defaultMix", "bones", "slots", "skins", "animations"});
    if (const json* n = Optional(doc, "name")) out_.name_ = Name(*n, "/name");
    if (const json* m = Optional(doc, "defaultMix")) out_.defaultMix_ = NonNegative(*m, "/defaultMix");
    ParseBones(Required(doc, "bones", ""));
    ParseSlots(Required(doc, "slots", ""));
    // The default skin always exists at index 0, with one empty swap list per slot, even when the
    // document has no "skins". ParseSkins counts on finding it there.
    out_.skins_.push_back({"default", std::vector<std::vector<SkinSwap>>(out_.slots_.size())});
    if (const json* s = Optional(doc, "skins")) ParseSkins(*s);
    if (const json* a = Optional(doc, "animations")) ParseAnimations(*a);
  }

 private:
  // A parent must already have been read, so each bone's parent has a lower index than the bone
  // itself. That rules out cycles and lets a single pass from front to back meet parents before
  // their children.
  void ParseBones(const json& bones) {
    const std::string path = "/bones";
    ExpectArray(bones, path);
    if (bones.empty()) Fail(path, "a skeleton needs at least one bone");
    for (size_t i = 0; i < bones.size(); ++i) {
      std::string p = Child(path, i);
      const json& b = bones[i];
      ExpectObject(b, p);
      CheckKeys(b, p, {"name", "parent", "position", "rotation", "scale", "length"});
      BoneData bone;
      bone.name = Name(Required(b, "name", p), Child(p, "name"));
      if (bones_.count(bone.name)) Fail(Child(p, "name"), "bone '" + bone.name + "' is listed twice");
      if (const json* v = Optional(b, "parent")) {
        std::string parent = Name(*v, Child(p, "parent"));
        auto it = bones_.find(parent);
        if (it == bones_.end()) {
          // This search only picks the clearer message. The later entries have not been checked
          // yet, so it must put up with ones that are not objects or have no text as their name.
          bool later = false;
          for (size_t j = i + 1; j < bones.size(); ++j)
            if (const json* n = bones[j].is_object() ? Optional(bones[j], "name") : nullptr)
              later = later || (n->is_string() && n->get_ref<const std::string&>() == parent);
          Fail(Child(p, "parent"), later ? "parent bone '" + parent + "' must be listed before '" + bone.name + "'"
                                         : "unknown bone '" + parent + "'");
        }
        bone.parent = it->second;
      }
      if (const json* v = Optional(b, "position")) bone.position = Pair(*v, Child(p, "position"));
      if (const json* v = Optional(b, "rotation")) bone.rotation = Number(*v, Child(p, "rotation"));
      if (const json* v = Optional(b, "scale")) bone.scale = ScaleValue(*v, Child(p, "scale"));
      if (const json* v = Optional(b, "length")) bone.length = NonNegative(*v, Child(p, "length"));
      // Registered after the parent lookup, so a bone naming itself as its parent is refused as
      // unknown. The index is taken before push_back, when the size equals the new bone's
      // position.
      bones_[bone.name] = static_cast<int>(out_.bones_.size());
      out_.bones_.push_back(std::move(bone));
    }
  }

  void ParseSlots(const json& slots) {
    const std::string path = "/slots";
    ExpectArray(slots, path);
    for (size_t i = 0; i < slots.size(); ++i) {
      std::string p = Child(path, i);
      const json& s = slots[i];
      ExpectObject(s, p);
      CheckKeys(s, p, {"name", "bone", "attachment", "color", "pivot", "offset", "rotation", "size"});
      SlotData slot;
      slot.name = Name(Required(s, "name", p), Child(p, "name"));
      if (slots_.count(slot.name)) Fail(Child(p, "name"), "slot '" + slot.name + "' is listed twice");
      // The bone's name is replaced by its index here, which is why the bones must be complete
      // before any slot is read.
      slot.bone = BoneIndex(Name(Required(s, "bone", p), Child(p, "bone")), Child(p, "bone"));
      if (const json* v = Optional(s, "attachment")) slot.attachment = ImageOrNone(*v, Child(p, "attachment"));
      if (const json* v = Optional(s, "color")) slot.color = ColorValue(*v, Child(p, "color"));
      if (const json* v = Optional(s, "pivot")) slot.pivot = Pair(*v, Child(p, "pivot"));
      if (const json* v = Optional(s, "offset")) slot.offset = Pair(*v, Child(p, "offset"));
      if (const json* v = Optional(s, "rotation")) slot.rotation = Number(*v, Child(p, "rotation"));
      std::string sizePath = Child(p, "size");
      slot.size = Pair(Required(s, "size", p), sizePath);
      // Zero is refused as well as negative sizes, so no slot's quad collapses to a line or is
      // mirrored by its size.
      if (slot.size.x <= 0 || slot.size.y <= 0) Fail(sizePath, "width and height must be positive");
      // The right-hand factor applies first: it shifts the quad so that the pivot lands on the
      // origin, then size, rotation and offset follow. For a unit quad centred on the origin,
      // pivot (0, 0) shifts it by (0.5, 0.5) to span 0..1, and size (40, 20) stretches that to
      // 0..40 by 0..20. Pivot, offset, rotation and size must all be read before this line.
      slot.quadToBone = Affine2::FromTRS(slot.offset, slot.rotation, slot.size) *
                        Affine2::Translation({0.5f - slot.pivot.x, 0.5f - slot.pivot.y});
      slots_[slot.name] = static_cast<int>(out_.slots_.size());
      out_.slots_.push_back(std::move(slot));
    }
  }

  void ParseSkins(const json& skins) {
    const std::string path = "/skins";
    ExpectObject(skins, path);
    // nlohmann::json keeps object keys sorted, so skins after the default one are numbered by
    // name, not by their order in the file.
    for (auto it = skins.begin(); it != skins.end(); ++it) {
      std::string p = Child(path, it.key());
      if (it.key().empty()) Fail(p, "a skin needs a name");
      ExpectObject(*it, p);
      // Points into the vector, so it is taken anew for each skin, after the push_back that may
      // move the elements. Nothing is added to skins_ while the pointer is in use.
      SkinData* skin = &out_.skins_[0];
      // An entry called "default" fills the skin made in Parse instead of adding a second one of
      // that name.
      if (it.key() != "default") {
        out_.skins_.push_back({it.key(), std::vector<std::vector<SkinSwap>>(out_.slots_.size())});
        skin = &out_.skins_.back();
      }
      for (auto e = it->begin(); e != it->end(); ++e) {
        std::string ep = Child(p, e.key());
        int slot = SlotIndex(e.key(), ep);
        std::vector<SkinSwap>& swaps = skin->swaps[slot];
        if (!e->is_object()) {
          // Shorthand: a path (or null) replaces the slot's setup image.
          swaps.push_back({out_.slots_[slot].attachment, ImageOrNone(*e, ep)});
          continue;
        }
        for (auto m = e->begin(); m != e->end(); ++m) {
          std::string mp = Child(ep, m.key());
          // The key is an image path too; wrapping it as a JSON text lets ImageOrNone check and
          // intern it like a value. An empty key is therefore refused, and the first half is never
          // kNoImage here.
          swaps.push_back({ImageOrNone(json(m.key()), mp), ImageOrNone(*m, mp)});
        }
      }
    }
  }

  void ParseAnimations(const json& animations) {
    const std::string path = "/animations";
    ExpectObject(animations, path);
    for (auto it = animations.begin(); it != animations.end(); ++it) {
      std::string p = Child(path, it.key());
      if (it.key().empty()) Fail(p, "an animation needs a name");
      ExpectObject(*it, p);
      CheckKeys(*it, p, {"duration", "moveSpeed", "bones", "slots"});
      AnimationData anim;
      anim.name = it.key();
      // Both fields belong to the animation being read and are reset for each one, or its keys
      // would be judged by the previous animation's times. A duration of -1 means none was given.
      duration_ = -1;
      lastKeyTime_ = 0;
      // Read before the timelines, because Keys compares every key time with it.
      if (const json* d = Optional(*it, "duration")) duration_ = NonNegative(*d, Child(p, "duration"));
      if (const json* m = Optional(*it, "moveSpeed")) anim.moveSpeed = NonNegative(*m, Child(p, "moveSpeed"));
      if (const json* b = Optional(*it, "bones")) ParseBoneTimelines(*b, Child(p, "bones"), anim);
      if (const json* s = Optional(*it, "slots")) ParseSlotTimelines(*s, Child(p, "slots"), anim);
      // A given duration wins, even 0. Otherwise the latest key of any timeline decides: lists
      // ending at 0.8 and 1.2 give 1.2, and an animation without keys lasts 0.
      anim.duration = duration_ >= 0 ? duration_ : lastKeyTime_;
      out_.animationIndex_[anim.name] = static_cast<int>(out_.animations_.size());
      out_.animations_.push_back(std::move(anim));
    }
  }

  void ParseBoneTimelines(const json& bones, const std::string& path, AnimationData& anim) {
    ExpectObject(bones, path);
    for (auto it = bones.begin(); it != bones.end(); ++it) {
      std::string p = Child(path, it.key());
      BoneTimeline tl;
      // Names resolve to indices now, so a timeline for an unknown bone fails the file while it
      // loads.
      tl.bone = BoneIndex(it.key(), p);
      ExpectObject(*it, p);
      CheckKeys(*it, p, {"rotate", "translate", "scale"});
      // A channel left out keeps an empty key list, for which the samplers return their fallback.
      if (const json* v = Optional(*it, "rotate"))
        tl.rotate = Keys<float>(*v, Child(p, "rotate"), true, Number);
      if (const json* v = Optional(*it, "translate"))
        tl.translate = Keys<Vector2>(*v, Child(p, "translate"), true, Pair);
      if (const json* v = Optional(*it, "scale"))
        tl.scale = Keys<Vector2>(*v, Child(p, "scale"), true, ScaleValue);
      anim.bones.push_back(std::move(tl));
    }
  }

  void ParseSlotTimelines(const json& slots, const std::string& path, AnimationData& anim) {
    ExpectObject(slots, path);
    for (auto it = slots.begin(); it != slots.end(); ++it) {
      std::string p = Child(path, it.key());
      SlotTimeline tl;
      tl.slot = SlotIndex(it.key(), p);
      ExpectObject(*it, p);
      CheckKeys(*it, p, {"attachment", "color", "alpha"});
      if (const json* v = Optional(*it, "attachment"))
        tl.attachment = Keys<int>(*v, Child(p, "attachment"), false,
                                  [this](const json& j, const std::string& jp) { return ImageOrNone(j, jp); });
      if (const json* v = Optional(*it, "color"))
        tl.color = Keys<Color>(*v, Child(p, "color"), true, ColorValue);
      if (const json* v = Optional(*it, "alpha"))
        tl.alpha = Keys<float>(*v, Child(p, "alpha"), true, [](const json& j, const std::string& jp) {
          float a = Number(j, jp);
          // NaN cannot get this far, as Number has already refused values that are not finite.
          if (a < 0 || a > 1) Fail(jp, "alpha must be between 0 and 1");
          return a;
        });
      anim.slots.push_back(std::move(tl));
    }
  }

  /// Reads a key list: objects {time, value, curve?} in time order within the duration.
  template <typename T, typename ValueFn>
  std::vector<Keyframe<T>> Keys(const json& keys, const std::string& path, bool allowCurve, ValueFn value) {
    ExpectArray(keys, path);
    std::vector<Keyframe<T>> out;
    out.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
      std::string p = Child(path, i);
      const json& k = keys[i];
      ExpectObject(k, p);
      if (allowCurve) CheckKeys(k, p, {"time", "value", "curve"});
      else CheckKeys(k, p, {"time", "value"});
      Keyframe<T> key;
      std::string tp = Child(p, "time");
      key.time = NonNegative(Required(k, "time", p), tp);
      // Equal times pass on purpose: two keys at one time make an instant jump. Later keys must
      // not go back, since FindSegment searches the list by halves and needs it sorted.
      if (!out.empty() && key.time < out.back().time) Fail(tp, "keys must be in time order");
      // The small allowance absorbs rounding of decimal times: with a duration of 1, a key at
      // 1.00005 passes and one at 1.001 fails.
      if (duration_ >= 0 && key.time > duration_ + 1e-4f)
        Fail(tp, "key is past the animation's duration");
      // Shared by all lists of the animation, so it ends up as the latest key time among them.
      lastKeyTime_ = std::max(lastKeyTime_, key.time);
      // `value` is called with the JSON and its pointer and throws on a bad value, so whatever it
      // returns can be stored as it is.
      key.value = value(Required(k, "value", p), Child(p, "value"));
      if (const json* c = Optional(k, "curve")) key.curve = Curve(*c, Child(p, "curve"));
      out.push_back(key);
    }
    return out;
  }

  int BoneIndex(const std::string& name, const std::string& path) const {
    auto it = bones_.find(name);
    // The caller passes the pointer of the place that used the name, so the message leads to the
    // reference.
    if (it == bones_.end()) Fail(path, "unknown bone '" + name + "'");
    return it->second;
  }

  int SlotIndex(const std::string& name, const std::string& path) const {
    auto it = slots_.find(name);
    if (it == slots_.end()) Fail(path, "unknown slot '" + name + "'");
    return it->second;
  }

  /// An image resource path (interned) or null for none.
  int ImageOrNone(const json& v, const std::string& path) {
    // null is the one way to say "no image"; an empty text is refused by Name.
    if (v.is_null()) return kNoImage;
    std::string image = Name(v, path);
    // emplace keeps an existing entry, so a path used again gets its first index: "a", "b", "a"
    // give 0, 1, 0. The list grows only when the path was new, which keeps map values and
    // positions in step. Paths are compared as written.
    auto [it, added] = images_.emplace(image, static_cast<int>(out_.images_.size()));
    if (added) out_.images_.push_back(image);
    return it->second;
  }

  SkeletonData& out_;
  // Names to positions in the vectors of `out_` with the same names; an entry must be added
  // together with its element.
  std::unordered_map<std::string, int> bones_, slots_, images_;
  float duration_ = -1;
  float lastKeyTime_ = 0;
};

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const json& document, std::string_view fileName,
                                                           std::string& error) {
  std::shared_ptr<SkeletonData> data(new SkeletonData());
  try {
    // The parser lives for this one statement, and the data it fills is handed out only if Parse
    // returns normally.
    SkeletonParser(*data).Parse(document);
  } catch (const ParseFailure& f) {
    error = std::string(fileName) + ": " + f.path + ": " + f.message;
    Log::Error(error);
    return nullptr;
  } catch (const std::exception& e) {
    // Every check above should come first; this only keeps a missed case from escaping.
    error = std::string(fileName) + ": /: " + e.what();
    Log::Error(error);
    return nullptr;
  }
  // A document without a name takes the file's: "skeletons/orc_grunt.json" gives "orc_grunt".
  if (data->name_.empty()) data->name_ = std::filesystem::path(std::string(fileName)).stem().string();
  // Clears what an earlier call may have left in the caller's string, so the text is empty after
  // success.
  error.clear();
  return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view jsonText, std::string_view fileName,
                                                        std::string& error) {
  std::string why;
  std::optional<json> doc = ParseJsonText(jsonText, why);
  if (!doc) {
    error = std::string(fileName) + ": /: not valid JSON (" + why + ")";
    Log::Error(error);
    return nullptr;
  }
  return FromJson(*doc, fileName, error);
}

std::shared_ptr<const SkeletonData> SkeletonData::LoadFile(const std::string& path, std::string& error) {
  // Binary mode hands the bytes over unchanged, without the line-end conversion some platforms
  // apply to text.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    Log::Error(error);
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The path doubles as the file name in messages and as the source of a missing skeleton name.
  return Parse(text.str(), path, error);
}

// Searches from the front and compares every name, so callers that need a bone often should keep
// the index. Returns -1 for an unknown name, which must be checked before it is used as an index.
int SkeletonData::FindBone(std::string_view name) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSkin(std::string_view name) const {
  // "default" is found at index 0, where Parse puts it.
  for (size_t i = 0; i < skins_.size(); ++i)
    if (skins_[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindAnimation(std::string_view name) const {
  // Uses the map filled by ParseAnimations instead of a search through the list; the values are
  // positions in animations_.
  auto it = animationIndex_.find(name);
  return it == animationIndex_.end() ? -1 : it->second;
}

}  // namespace wl
