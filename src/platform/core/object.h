#pragma once
// Base of everything the engine can refer to weakly, and the weak handle itself.

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <type_traits>

#include "platform/core/object_pool.h"

namespace wl {

/// Anything a `Ref` can point at: game objects, components and transforms.
/// Each object carries a small shared "life" block; when the object is freed the block's
/// target is cleared, so every `Ref` to it reads as empty from then on.
class Object {
 public:
  struct Life {
    Object* target;
    uint32_t refs;

    static void* operator new(std::size_t size) { return ObjectPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { ObjectPool::Free(p, size); }
  };

  /// Objects and their life blocks come from the object pools (object_pool.h).
  static void* operator new(std::size_t size) { return ObjectPool::Allocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { ObjectPool::Free(p, size); }
  static void* operator new(std::size_t size, std::align_val_t a) { return ::operator new(size, a); }
  static void operator delete(void* p, std::size_t size, std::align_val_t a) noexcept {
    ::operator delete(p, size, a);
  }

  Object();
  /// A copy is a new object with its own identity: refs to the original never see it.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  Life* life() const { return life_; }

  static void Retain(Life* life) {
    if (life) ++life->refs;
  }
  static void Release(Life* life) {
    if (life && --life->refs == 0) delete life;
  }

 private:
  Life* life_;
};

/// Weak handle to an object or component. Reads as empty once its target is destroyed
/// (freed at the end of the frame in which `Destroy` ran), so holders test it before use.
/// Copying is cheap (a non-atomic count): refs are used on the main thread only.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* target) { Reset(target); }  // NOLINT: a raw pointer becomes a handle implicitly
  Ref(const Ref& o) : ptr_(o.ptr_), life_(o.life_) { Object::Retain(life_); }
  Ref(Ref&& o) noexcept : ptr_(o.ptr_), life_(o.life_) {
    o.ptr_ = nullptr;
    o.life_ = nullptr;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) {  // NOLINT
    Reset(o.get());
  }
  ~Ref() { Object::Release(life_); }

  Ref& operator=(const Ref& o) {
    if (this != &o) {
      Object::Retain(o.life_);
      Object::Release(life_);
      ptr_ = o.ptr_;
      life_ = o.life_;
    }
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    if (this != &o) {
      Object::Release(life_);
      ptr_ = o.ptr_;
      life_ = o.life_;
      o.ptr_ = nullptr;
      o.life_ = nullptr;
    }
    return *this;
  }
  Ref& operator=(T* target) {
    Reset(target);
    return *this;
  }

  /// The target, or nullptr when empty or destroyed.
  T* get() const { return life_ && life_->target ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  void Reset(T* target = nullptr) {
    Object::Life* life = target ? static_cast<const Object*>(target)->life() : nullptr;
    Object::Retain(life);
    Object::Release(life_);
    ptr_ = target;
    life_ = life;
  }

 private:
  T* ptr_ = nullptr;
  Object::Life* life_ = nullptr;
};

}  // namespace wl
