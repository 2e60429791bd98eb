#pragma once
// Small helpers on lists.

#include <utility>
#include <vector>

#include "platform/core/random.h"

namespace wl {

class IListExtensions {
 public:
  /// Shuffles `list` in place (Fisher-Yates on the game's seeded random source); lists of
  /// fewer than two entries stay as they are.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i + 1 < n; ++i)
      std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(Random::Range(i, n))]);
  }
};

}  // namespace wl
