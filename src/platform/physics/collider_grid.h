#pragma once
// The physics world's broad phase: a hashed grid of square cells, each listing the
// colliders whose bounds reach into it, so finding what may touch a collider, or what a
// query may find, looks at a few cells instead of every collider. Cells are made as
// colliders reach them and kept (with their lists' capacity) afterwards, so moving
// colliders around makes no allocation once the battlefield has been covered.

#include <cstdint>
#include <vector>

#include "platform/physics/contact_test.h"

namespace wl {

class ColliderGrid {
 public:
  /// Side of a cell in world units: about the size of a unit, so a unit's collider spans
  /// one to four cells and a tower's range a few dozen.
  static constexpr float kCellSize = 1.0f;
  /// A collider whose bounds cover more cells than this is not put in the grid (the
  /// caller keeps such colliders on a list of its own and checks them against everything).
  static constexpr int64_t kMaxCells = 256;

  /// The cells covered by some bounds, corners included.
  struct Range {
    int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    int64_t count() const {
      return x1 < x0 || y1 < y0 ? 0 : (int64_t{x1} - x0 + 1) * (int64_t{y1} - y0 + 1);
    }
    bool Contains(int32_t x, int32_t y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    bool operator==(const Range&) const = default;
  };
  /// A collider in a cell: its slot in the physics world and its layer (0..32).
  struct Occupant {
    uint32_t slot;
    uint32_t layer;
  };

  static Range RangeOf(const Bounds& b);

  void Insert(uint32_t slot, uint32_t layer, const Range& r);
  void Remove(uint32_t slot, const Range& r);
  /// Moves a collider from the cells of `from` to those of `to`, touching only the cells
  /// that differ.
  void Move(uint32_t slot, uint32_t layer, const Range& from, const Range& to);

  /// Calls fn(x, y, occupants) for every cell of `r` that has occupants, row by row.
  template <class Fn>
  void ForEachCell(const Range& r, Fn&& fn) const {
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x) {
        const int32_t index = Find(x, y);
        if (index >= 0 && !cells_[static_cast<size_t>(index)].items.empty())
          fn(x, y, cells_[static_cast<size_t>(index)].items);
      }
  }

 private:
  struct Cell {
    int32_t x, y;
    std::vector<Occupant> items;
  };

  static uint64_t Key(int32_t x, int32_t y) {
    return (uint64_t{static_cast<uint32_t>(x)} << 32) | static_cast<uint32_t>(y);
  }
  size_t Home(int32_t x, int32_t y) const {
    return static_cast<size_t>((Key(x, y) * 0x9E3779B97F4A7C15ull) >> 32) & (table_.size() - 1);
  }
  int32_t Find(int32_t x, int32_t y) const;
  Cell& FindOrAdd(int32_t x, int32_t y);
  void Grow();

  std::vector<Cell> cells_;
  std::vector<int32_t> table_;  // open addressing: index into cells_, -1 when free
};

}  // namespace wl
