#pragma once
// Where engine objects live: pools of equal-sized blocks, one pool per size (in steps of
// 16 bytes), each carved from large slabs. Objects made one after another lie together,
// and objects of one size (one kind of component, the transforms, the life blocks of
// refs) lie in runs, so walking every collider, transform or mover of a big battle reads
// memory in order instead of hopping across the heap. A freed block goes back to its pool
// and is the next one handed out; slabs are kept for the whole run.
//
// Each thread has its own pools (the engine runs on the main thread). Sizes above
// kMaxPooled, and every size in builds with the address sanitizer (so it still sees each
// object's use after free), come from the global operator new.

#include <cstddef>

namespace wl {

class ObjectPool {
 public:
  static constexpr std::size_t kMaxPooled = 2048;

  static void* Allocate(std::size_t size);
  /// `size` must be the size given to Allocate.
  static void Free(void* block, std::size_t size) noexcept;
};

}  // namespace wl
