/*
 * Serves small blocks from per-thread free lists, one per size class, and cuts a new block from
 * the class's slab when its list is empty. No header is kept beside a block, so the size passed to
 * Free alone picks the list. A block joins the list of the thread that frees it.
 */
#include "platform/core/object_pool.h"

#include <algorithm>
#include <new>

namespace wl {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif
#else
constexpr bool kPooling = true;
#endif

constexpr std::size_t kGrain = 16;  // also the alignment of every block
constexpr std::size_t kClasses = ObjectPool::kMaxPooled / kGrain;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct Pools {
  FreeBlock* free[kClasses] = {};
  char* cursor[kClasses] = {};
  std::size_t left[kClasses] = {};  // bytes after the cursor in its slab
};

thread_local Pools t_pools;

bool Pooled(std::size_t size) { return kPooling && size > 0 && size <= ObjectPool::kMaxPooled; }
// Rounds up to whole grains, counted from zero: 16 bytes give class 0, 17 give 1 and 2048 give
// 127.
std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* ObjectPool::Allocate(std::size_t size) {
  if (!Pooled(size)) return ::operator new(size);
  Pools& p = t_pools;
  const std::size_t c = ClassOf(size);
  if (FreeBlock* b = p.free[c]) {
    p.free[c] = b->next;
    return b;
  }
  const std::size_t block = (c + 1) * kGrain;
  if (p.left[c] < block) {
    // Any tail of the old slab too short for a block is abandoned: 48-byte blocks fill 65520 of
    // 65536 bytes.
    const std::size_t bytes = std::max(kSlabBytes, block * 16);
    p.cursor[c] = static_cast<char*>(::operator new(bytes));
    p.left[c] = bytes;
  }
  void* out = p.cursor[c];
  p.cursor[c] += block;
  p.left[c] -= block;
  return out;
}

void ObjectPool::Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!Pooled(size)) {
    ::operator delete(block, size);
    return;
  }
  Pools& p = t_pools;
  const std::size_t c = ClassOf(size);
  auto* b = static_cast<FreeBlock*>(block);
  // The link is written into the freed block itself, overwriting its first bytes.
  b->next = p.free[c];
  p.free[c] = b;
}

}  // namespace wl
