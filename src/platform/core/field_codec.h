/*
 * Converts typed C++ fields to and from JSON, with the codec chosen at compile time from the
 * field's type. Vectors, maps and records hand their parts to the codecs of those parts, while a
 * shared LoadContext tracks the path and collects errors, so one bad value need not end the
 * reading. References are only queued while reading and are bound later, through pointers to their
 * slots, so the filled object must stay where it is until then. For copies, Remap swaps references
 * using a CloneMap.
 */
#pragma once
// How each kind of content field is read from JSON, written to JSON (dumps, records) and
// re-pointed inside a copied hierarchy. Extend by specialising FieldCodec<V>.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/json_number.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/sprite.h"

namespace wl {

using Json = nlohmann::json;
class GameObject;
class Transform;
class Component;
struct TypeInfo;
template <class T>
const TypeInfo& RecordInfo();
template <class T>
class TypeBuilder;

/// Old → new objects of a copied hierarchy.
class CloneMap {
 public:
  // Adding the same source twice keeps the later copy.
  void Add(const Object* from, Object* to) { map_[from] = to; }
  // Null means the object is not part of the copied hierarchy, which Remap takes as a sign to
  // leave the reference alone.
  Object* Find(const Object* from) const {
    auto it = map_.find(from);
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

/// State of reading one content file: where we are (for messages), the errors so far, and
/// the references to resolve once every object of the file exists.
class LoadContext {
 public:
  explicit LoadContext(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  /// JSON path of the value being read, e.g. "/objects/2/components/0/hitpoints".
  std::string path() const;
  // Each Push needs a matching Pop, also after a failed read, or later errors and queued
  // references carry a wrong path.
  void Push(std::string_view key) { path_.emplace_back(key); }
  void Push(size_t index) { path_.push_back(std::to_string(index)); }
  // Must not be called with an empty path.
  void Pop() { path_.pop_back(); }

  /// Records an error at the current path ("<file>: <path>: <message>").
  void Error(const std::string& message);
  const std::vector<std::string>& errors() const { return errors_; }
  bool ok() const { return errors_.empty(); }

  /// Binds a reference ("@Path", "@Path:Type", "res:templates/x", "res:templates/x:Type")
  /// later: `bind` gets the object the text names and the type after ':' (may be empty) and
  /// returns an error text, or "" on success.
  using Bind = std::function<std::string(GameObject* object, std::string_view typeName)>;
  void DeferRef(std::string text, Bind bind);

  // A queued reference: its text, the place it was read at for messages, and the action that fills
  // the slot.
  struct PendingRef {
    std::string text;
    std::string path;
    Bind bind;
  };
  // Handed out as a mutable list, so the code that resolves the references can also take them out.
  std::vector<PendingRef>& pendingRefs() { return pending_; }
  /// Adds errors that were found elsewhere (a referenced file) to this file's list.
  void AddRawError(std::string message) { errors_.push_back(std::move(message)); }

 private:
  std::string file_;
  std::vector<std::string> path_;
  std::vector<std::string> errors_;
  std::vector<PendingRef> pending_;
};

// Helpers for reference binding, defined with the game object code.
Transform* RefTransformOf(GameObject* object);
/// First component of `object` accepted by `accept` (and named `typeName` when given).
Component* RefFindComponent(GameObject* object, std::string_view typeName,
                            bool (*accept)(Component*));
/// "@Root/Child" style name of an object, for dumps.
std::string RefDescribe(const Object* target);
// These three work on untyped memory: `info` must describe the real type of `obj`, as the record
// codec below ensures by pairing RecordInfo<R>() with an R.
void ReadRecordFields(const TypeInfo& info, void* obj, const Json& v, LoadContext& ctx);
Json WriteRecordFields(const TypeInfo& info, const void* obj);
void RemapRecordFields(const TypeInfo& info, void* obj, const CloneMap& map);

// Declared without a body, so a field of an unsupported type fails to compile. A specialisation
// supplies kHasRefs, Read and Write, and also Remap when kHasRefs is true. Read reports a bad
// value to the context and does not throw.
template <class V, class = void>
struct FieldCodec;

namespace codec_detail {
// The library dumps NaN and infinities as "null", which would mislead in an error message, so they
// are spelled out here.
inline std::string NumberText(const Json& j) {
  if (j.is_number_float() && std::isnan(j.get<double>())) return "NaN";
  if (j.is_number_float() && std::isinf(j.get<double>())) return j.get<double>() > 0 ? "infinity" : "-infinity";
  return j.dump();
}
// For an unsigned 8-bit field given 300, the text reads "expected a whole number from 0 to 255,
// got 300". Floating types name no limits.
template <class V>
std::string OutOfRange(const Json& j, const char* what) {
  if constexpr (std::is_floating_point_v<V>)
    return std::string("expected ") + what + " within the range of a float, got " + NumberText(j);
  else
    return std::string("expected ") + what + " from " + std::to_string(std::numeric_limits<V>::min()) +
           " to " + std::to_string(std::numeric_limits<V>::max()) + ", got " + NumberText(j);
}
}  // namespace codec_detail

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_same_v<V, bool>>> {
  static constexpr bool kHasRefs = false;
  static void Read(const Json& j, V& out, LoadContext& ctx) {
    // Strict: 0 and 1 are not taken as booleans.
    if (j.is_boolean()) out = j.get<bool>();
    else ctx.Error("expected true or false");
  }
  static Json Write(const V& v) { return v; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
  static constexpr bool kHasRefs = false;
  static void Read(const Json& j, V& out, LoadContext& ctx) {
    // The conversion is tried first; when it fails, the second test separates a number that does
    // not fit from a value that is no number at all. In both cases `out` keeps its value.
    if (std::optional<V> v = JsonNumberAs<V>(j)) out = *v;
    else if (j.is_number()) ctx.Error(codec_detail::OutOfRange<V>(j, "a whole number"));
    else ctx.Error("expected a whole number");
  }
  static Json Write(const V& v) { return v; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
  static constexpr bool kHasRefs = false;
  static void Read(const Json& j, V& out, LoadContext& ctx) {
    if (std::optional<V> v = JsonNumberAs<V>(j)) out = *v;
    else if (j.is_number()) ctx.Error(codec_detail::OutOfRange<V>(j, "a number"));
    else ctx.Error("expected a number");
  }
  static Json Write(const V& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static constexpr bool kHasRefs = false;
  static void Read(const Json& j, std::string& out, LoadContext& ctx) {
    if (j.is_string()) out = j.get<std::string>();
    else ctx.Error("expected a text");
  }
  static Json Write(const std::string& v) { return v; }
};

/// Names for an enumeration's values in content; without a specialisation, numbers only.
template <class E>
struct EnumNames {
  // A null table makes the enum codec refuse texts when reading and write plain numbers.
  static constexpr const char* const* names = nullptr;
  static constexpr int count = 0;
};

// The position in the names table is the enumerator's value, so the table must follow values 0, 1,
// 2 and so on without gaps. With names {"Low", "High"}, "High" reads as 1 and 1 is written as
// "High".
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
  static constexpr bool kHasRefs = false;
  static void Read(const Json& j, V& out, LoadContext& ctx) {
    if (j.is_number()) {
      if (std::optional<int> v = JsonNumberAs<int>(j)) out = static_cast<V>(*v);
      else ctx.Error("expected one of the names of this choice or its number");
      return;
    }
    if (j.is_string() && EnumNames<V>::names) {
      for (int i = 0; i < EnumNames<V>::count; ++i)
        if (j.get<std::string>() == EnumNames<V>::names[i]) {
          out = static_cast<V>(i);
          return;
        }
    }
    ctx.Error("expected one of the names of this choice or its number");
  }
  static Json Write(const V& v) {
    int i = static_cast<int>(v);
    // A value outside the table is written as its number, which Read accepts again.
    if (EnumNames<V>::names && i >= 0 && i < EnumNames<V>::count) return EnumNames<V>::names[i];
    return i;
  }
};

namespace codec_detail {
// Fills `out` from an array of 2 to n numbers or from an object with some of the n keys. Places
// not given keep what the caller put there, so the caller chooses the defaults. On failure `out`
// may be partly overwritten, which is why callers pass a temporary array and copy it only on true.
inline bool ReadFloats(const Json& j, float* out, int n, const char* const* keys,
                       LoadContext& ctx) {
  if (j.is_array() && static_cast<int>(j.size()) >= 2 && static_cast<int>(j.size()) <= n) {
    for (size_t i = 0; i < j.size(); ++i) {
      std::optional<float> v = JsonNumberAs<float>(j[i]);
      if (!v) {
        ctx.Error(j[i].is_number() ? OutOfRange<float>(j[i], "numbers") : std::string("expected numbers"));
        return false;
      }
      out[i] = *v;
    }
    return true;
  }
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      int k = 0;
      while (k < n && it.key() != keys[k]) ++k;
      // k reaches n when no key matched; such an unknown key is reported just like a bad value.
      std::optional<float> v = k == n ? std::nullopt : JsonNumberAs<float>(it.value());
      if (!v) {
        ctx.Error("unexpected key or value \"" + it.key() + "\"");
        return false;
      }
      out[k] = *v;
    }
    return true;
  }
  ctx.Error("expected an array of numbers");
  return false;
}
}  // namespace codec_detail

template <>
struct FieldCodec<Vector2> {
  static constexpr bool kHasRefs = false;
  static void Read(const Json& j, Vector2& out, LoadContext& ctx) {
    static const char* const keys[] = {"x", "y"};
    // Starting from the current value lets an object change one axis: {"x": 3} over (1, 2) gives
    // (3, 2).
    float f[2] = {out.x, out.y};
    if (codec_detail::ReadFloats(j, f, 2, keys, ctx)) out = {f[0], f[1]};
  }
  static Json Write(const Vector2& v) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vector3> {
  static constexpr bool kHasRefs = false;
  static void Read(const Json& j, Vector3& out, LoadContext& ctx) {
    static const char* const keys[] = {"x", "y", "z"};
    // z starts at 0, not at its current value: [1, 2] over (5, 6, 7) gives (1, 2, 0), and {"x": 1}
    // gives (1, 6, 0).
    float f[3] = {out.x, out.y, 0};
    if (codec_detail::ReadFloats(j, f, 3, keys, ctx)) out = {f[0], f[1], f[2]};
  }
  static Json Write(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<Color> {
  static constexpr bool kHasRefs = false;
  /// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] with channels 0..1.
  static void Read(const Json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
      if (!Color::FromHex(j.get<std::string>().c_str(), out))
        ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
      return;
    }
    static const char* const keys[] = {"r", "g", "b", "a"};
    // Alpha starts at 1, so [1, 0, 0] is opaque red, whatever alpha the field had before.
    float f[4] = {out.r, out.g, out.b, 1};
    // ReadFloats accepts two numbers, which is too few for a colour, so short arrays are turned
    // away here.
    if (j.is_array() && j.size() < 3) {
      ctx.Error("expected a colour \"#RRGGBB\" or [r, g, b, a]");
      return;
    }
    if (codec_detail::ReadFloats(j, f, 4, keys, ctx)) out = {f[0], f[1], f[2], f[3]};
  }
  static Json Write(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
};

template <>
struct FieldCodec<Sprite> {
  static constexpr bool kHasRefs = false;
  /// "img:art/towers/cannon_1" or null.
  static void Read(const Json& j, Sprite& out, LoadContext& ctx) {
    if (j.is_null()) {
      out = Sprite();
      return;
    }
    // The prefix takes four characters; the size test refuses a bare "img:" with no path after it.
    if (j.is_string() && j.get<std::string>().rfind("img:", 0) == 0 &&
        j.get<std::string>().size() > 4) {
      out = Sprite::FromPath(j.get<std::string>().substr(4));
      return;
    }
    ctx.Error("expected an image \"img:<path>\" or null");
  }
  static Json Write(const Sprite& s) { return s.empty() ? Json() : Json("img:" + s.path()); }
};

// Reading goes in two steps: Read checks the form of the text and queues it, and Bind fills the
// slot once the named object is known. Until then the slot keeps its earlier value; only null
// takes effect at once.
template <class T>
struct FieldCodec<Ref<T>> {
  static constexpr bool kHasRefs = true;
  /// "@Path[:Type]" inside the file, "res:<template>[:Type]", or null.
  static void Read(const Json& j, Ref<T>& out, LoadContext& ctx) {
    if (j.is_null()) {
      out.Reset();
      return;
    }
    if (!j.is_string() || !(j.get<std::string>().rfind("@", 0) == 0 ||
                            j.get<std::string>().rfind("res:", 0) == 0)) {
      ctx.Error("expected a reference \"@Path\", \"@Path:Type\", \"res:<path>\" or null");
      return;
    }
    // The callback keeps the address of the slot, so the Ref must neither move nor be destroyed
    // before the pending references are resolved.
    Ref<T>* slot = &out;
    ctx.DeferRef(j.get<std::string>(), [slot](GameObject* object, std::string_view typeName) {
      return Bind(*slot, object, typeName);
    });
  }
  // Returns an error text, or "" when the slot was set. The branch is picked by T: an object is
  // stored directly, a Transform is taken from the object, and for other types the object's
  // components are searched.
  static std::string Bind(Ref<T>& slot, GameObject* object, std::string_view typeName) {
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
      if (!typeName.empty()) return "a reference to an object takes no component type";
      slot.Reset(object);
    } else if constexpr (std::is_same_v<T, Transform>) {
      slot.Reset(RefTransformOf(object));
    } else {
      // The lambda captures nothing and so converts to a plain function pointer, which lets the
      // search be an ordinary function that knows nothing of T.
      Component* c = RefFindComponent(object, typeName,
                                      [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
      if (!c) return "the object has no component of the wanted type";
      slot.Reset(dynamic_cast<T*>(c));
    }
    return "";
  }
  static Json Write(const Ref<T>& r) { return r ? Json(RefDescribe(r.get())) : Json(); }
  // A target outside the copied hierarchy is not in the map and stays shared with the original; a
  // target inside it is replaced by its copy.
  static void Remap(Ref<T>& r, const CloneMap& map) {
    if (!r) return;
    if (Object* to = map.Find(r.get())) r.Reset(dynamic_cast<T*>(to));
  }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static constexpr bool kHasRefs = FieldCodec<V>::kHasRefs;
  static void Read(const Json& j, std::vector<V>& out, LoadContext& ctx) {
    if (!j.is_array()) {
      ctx.Error("expected an array");
      return;
    }
    // Sized first: deferred references point into the elements, which must not move.
    out.clear();
    // Elements start from their defaults, so fields that an element's JSON omits do not inherit
    // from the old list.
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.Push(i);
      FieldCodec<V>::Read(j[i], out[i], ctx);
      ctx.Pop();
    }
  }
  static Json Write(const std::vector<V>& v) {
    Json a = Json::array();
    for (const V& e : v) a.push_back(FieldCodec<V>::Write(e));
    return a;
  }
  static void Remap(std::vector<V>& v, const CloneMap& map) {
    // Decided at compile time, since codecs without references, such as those for numbers, have no
    // Remap to call.
    if constexpr (FieldCodec<V>::kHasRefs)
      for (V& e : v) FieldCodec<V>::Remap(e, map);
  }
};

template <class K, class V>
struct FieldCodec<std::map<K, V>> {
  static constexpr bool kHasRefs = false;
  /// An object; integer keys are written as decimal text.
  static void Read(const Json& j, std::map<K, V>& out, LoadContext& ctx) {
    if (!j.is_object()) {
      ctx.Error("expected an object");
      return;
    }
    // The JSON replaces the whole map; old entries are not merged in.
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      K key{};
      // Integer keys must use up the whole text: "7" gives 7, while for "7x" stoll stops after one
      // character and the key is refused. Texts that stoll itself throws on, and numbers that do
      // not fit K, end in the same message.
      if constexpr (std::is_integral_v<K>) {
        try {
          size_t used = 0;
          long long n = std::stoll(it.key(), &used);
          std::optional<K> k = JsonNumberAs<K>(Json(n));
          if (used != it.key().size() || !k) throw std::invalid_argument("key");
          key = *k;
        } catch (const std::exception&) {
          ctx.Error("expected whole-number keys, got \"" + it.key() + "\"");
          // Only this entry is skipped; the remaining ones are still read.
          continue;
        }
      } else {
        key = it.key();
      }
      ctx.Push(it.key());
      // The entry is created before its value is read, so a bad value leaves a default entry under
      // the key. Map entries do not move when others are added, so queued references into them
      // stay valid.
      FieldCodec<V>::Read(it.value(), out[key], ctx);
      ctx.Pop();
    }
  }
  static Json Write(const std::map<K, V>& m) {
    Json o = Json::object();
    for (auto& [k, v] : m) {
      // JSON object keys are texts, so integers are turned into decimal, which Read parses back.
      if constexpr (std::is_integral_v<K>) o[std::to_string(k)] = FieldCodec<V>::Write(v);
      else o[k] = FieldCodec<V>::Write(v);
    }
    return o;
  }
};

// Chosen for classes with a static Describe that takes a TypeBuilder, except components, which
// fields point to through Ref.
template <class R>
struct FieldCodec<R, std::enable_if_t<std::is_class_v<R> && requires(TypeBuilder<R>& b) {
                                        R::Describe(b);
                                      } && !std::is_base_of_v<Component, R>>> {
  static constexpr bool kHasRefs = true;  // conservatively: records may hold refs
  static void Read(const Json& j, R& out, LoadContext& ctx) {
    ReadRecordFields(RecordInfo<R>(), &out, j, ctx);
  }
  static Json Write(const R& r) { return WriteRecordFields(RecordInfo<R>(), &r); }
  static void Remap(R& r, const CloneMap& map) { RemapRecordFields(RecordInfo<R>(), &r, map); }
};

/// A described record as JSON and back (save files, game data records).
template <class R>
Json RecordToJson(const R& r) {
  return FieldCodec<R>::Write(r);
}
/// Fills `out` from `j`; returns false (with the reasons in ctx) on any bad field.
template <class R>
bool RecordFromJson(const Json& j, R& out, LoadContext& ctx) {
  // The result covers the whole context: an error recorded before this call also makes it false,
  // so use a fresh context to judge one record. References in the record are only queued at this
  // point, not yet bound.
  FieldCodec<R>::Read(j, out, ctx);
  return ctx.ok();
}

}  // namespace wl
