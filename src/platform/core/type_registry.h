#pragma once
// Content types: every component class that content may name registers here, once, with
// its content fields (name → member) and its messages. The content loader, the cloner,
// the content checker and the script driver's dump all read this table.
//
//   class DamageTaker : public Component {
//    public:
//     int hitpoints = 20;
//     static void Describe(TypeBuilder<DamageTaker>& t) {
//       t.Field("hitpoints", &DamageTaker::hitpoints);
//       t.State("currentHitpoints", &DamageTaker::currentHitpoints);  // dump only
//     }
//   };
//   WL_REGISTER_COMPONENT(DamageTaker);   // in damage_taker.cpp
//
// A derived class calls t.Base<Attack>() to take its base's fields. Record types used in
// fields (a wave, an enemy entry) have the same static Describe and need no registration.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace wl {

using Json = nlohmann::json;
class Component;
class LoadContext;
class CloneMap;

/// One declared field. `obj` is the owning record, or the Component* for components.
struct FieldInfo {
  std::string name;
  bool content = true;  // false: runtime state shown in dumps, not loadable
  std::function<void(void* obj, const Json& value, LoadContext& ctx)> read;
  std::function<Json(const void* obj)> write;
  std::function<void(void* obj, const CloneMap& map)> remap;  // empty when no refs inside
};

struct TypeInfo {
  std::vector<FieldInfo> fields;
  /// Messages by name; the text is the call's argument (null when none was given).
  std::unordered_map<std::string, std::function<void(void*, const std::string*)>> messages;
  const FieldInfo* FindField(std::string_view name) const;
};

template <class T>
class TypeBuilder;

template <class T>
concept Described = requires(TypeBuilder<T>& b) { T::Describe(b); };

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  TypeInfo info;
  /// Whether the class (or a base between it and Component) overrides OnBecameVisible or
  /// OnBecameInvisible: renderers of objects without such a component need no visibility
  /// when nothing is drawn.
  bool listensToVisibility = true;
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> clone;
};

class ComponentRegistry {
 public:
  template <class T>
  static bool Register(const char* name);
  static const ComponentType* Find(std::string_view name);
  static const ComponentType* Find(std::type_index type);
  static std::vector<const ComponentType*> All();

 private:
  static void Add(std::unique_ptr<ComponentType> type);
};

/// Field info of a record type (built once).
template <class T>
const TypeInfo& RecordInfo();

}  // namespace wl

#include "platform/core/field_codec.h"

namespace wl {

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  /// A content field: loaded from content, copied with clones, written in dumps.
  template <class V, class B>
  TypeBuilder& Field(const char* name, V B::*member) {
    Add(name, member, true);
    return *this;
  }
  /// Runtime state shown in dumps (gold, lives, current hit points); not loadable.
  template <class V, class B>
  TypeBuilder& State(const char* name, V B::*member) {
    Add(name, member, false);
    return *this;
  }
  /// An operation `GameObject::SendMessage` and content click lists can call by name.
  template <class B>
  TypeBuilder& Message(const char* name, void (B::*method)()) {
    info_.messages[name] = [method](void* obj, const std::string*) { (Cast(obj)->*method)(); };
    return *this;
  }
  /// The same with a text argument ("" when the caller gave none).
  template <class B>
  TypeBuilder& Message(const char* name, void (B::*method)(const std::string&)) {
    info_.messages[name] = [method](void* obj, const std::string* arg) {
      static const std::string none;
      (Cast(obj)->*method)(arg ? *arg : none);
    };
    return *this;
  }
  /// Takes the fields and messages of a base class.
  template <class B>
  TypeBuilder& Base() {
    TypeBuilder<B> base(info_);
    B::Describe(base);
    return *this;
  }

  /// The erased pointer is a Component* for components, else the record itself.
  static T* Cast(void* obj) {
    if constexpr (std::is_base_of_v<Component, T>)
      return static_cast<T*>(static_cast<Component*>(obj));
    else
      return static_cast<T*>(obj);
  }
  static const T* Cast(const void* obj) { return Cast(const_cast<void*>(obj)); }

 private:
  template <class V, class B>
  void Add(const char* name, V B::*member, bool content) {
    FieldInfo f;
    f.name = name;
    f.content = content;
    f.read = [member](void* obj, const Json& v, LoadContext& ctx) {
      FieldCodec<V>::Read(v, Cast(obj)->*member, ctx);
    };
    f.write = [member](const void* obj) { return FieldCodec<V>::Write(Cast(obj)->*member); };
    if constexpr (FieldCodec<V>::kHasRefs)
      f.remap = [member](void* obj, const CloneMap& map) {
        FieldCodec<V>::Remap(Cast(obj)->*member, map);
      };
    info_.fields.push_back(std::move(f));
  }

  TypeInfo& info_;
};

template <class T>
const TypeInfo& RecordInfo() {
  static const TypeInfo info = [] {
    TypeInfo i;
    TypeBuilder<T> b(i);
    T::Describe(b);
    return i;
  }();
  return info;
}

/// Whether T declares its own visibility handlers. A class derived from T may name T's
/// protected members, and a handler T does not declare is found as Component's own.
template <class T>
struct VisibilityProbe : T {
  static constexpr bool value =
      !std::is_same_v<decltype(&VisibilityProbe::OnBecameVisible), void (Component::*)()> ||
      !std::is_same_v<decltype(&VisibilityProbe::OnBecameInvisible), void (Component::*)()>;
};

template <class T>
constexpr bool ListensToVisibility() {
  if constexpr (std::is_final_v<T>) return true;  // cannot be probed: assume it listens
  else return VisibilityProbe<T>::value;
}

template <class T>
bool ComponentRegistry::Register(const char* name) {
  auto type = std::make_unique<ComponentType>();
  type->name = name;
  type->type = typeid(T);
  type->listensToVisibility = ListensToVisibility<T>();
  if constexpr (Described<T>) {
    TypeBuilder<T> b(type->info);
    T::Describe(b);
  }
  type->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  if constexpr (std::is_copy_constructible_v<T>) {
    type->clone = [](const Component& c) {
      return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(c)));
    };
  }
  Add(std::move(type));
  return true;
}

}  // namespace wl

/// Registers a component class for content under its own name. Use once, in its .cpp.
#define WL_REGISTER_COMPONENT(Type) \
  static const bool wl_registered_##Type = ::wl::ComponentRegistry::Register<Type>(#Type)
