/*
 * Keeps, for each square cell, a list of the collider slots whose range covers it. The grid does
 * not remember where a slot was put, so the caller must hand Remove and Move the same Range it
 * inserted with. Cells sit in a growing vector, and a probe table maps coordinates to their
 * indices; cells are not erased, so probing needs no markers for deleted entries.
 */
#include "platform/physics/collider_grid.h"

#include <algorithm>
#include <cmath>

namespace wl {

namespace {
// Cell coordinates stay in this range, so far-flung or huge bounds cannot overflow them.
constexpr float kCellLimit = 1 << 24;

int32_t CellOf(float v) {
  // Rounds down rather than toward zero: -0.5 belongs to cell -1 and does not share cell 0 with
  // 0.5.
  const float c = std::floor(v / ColliderGrid::kCellSize);
  if (!(c > -kCellLimit)) return static_cast<int32_t>(-kCellLimit);  // also NaN
  if (c > kCellLimit) return static_cast<int32_t>(kCellLimit);
  return static_cast<int32_t>(c);
}
}  // namespace

ColliderGrid::Range ColliderGrid::RangeOf(const Bounds& b) {
  return {CellOf(b.minX), CellOf(b.minY), CellOf(b.maxX), CellOf(b.maxY)};
}

int32_t ColliderGrid::Find(int32_t x, int32_t y) const {
  if (table_.empty()) return -1;
  // The loop ends because FindOrAdd keeps at least half the table free, so a probe meets a -1.
  for (size_t i = Home(x, y);; i = (i + 1) & (table_.size() - 1)) {
    const int32_t index = table_[i];
    if (index < 0) return -1;
    const Cell& c = cells_[static_cast<size_t>(index)];
    if (c.x == x && c.y == y) return index;
  }
}

// The reference holds only until the next new cell, which may reallocate cells_.
ColliderGrid::Cell& ColliderGrid::FindOrAdd(int32_t x, int32_t y) {
  if (const int32_t index = Find(x, y); index >= 0) return cells_[static_cast<size_t>(index)];
  // At most half full, so probes stay short.
  if ((cells_.size() + 1) * 2 > table_.size()) Grow();
  // Taken after Grow, since the home position depends on the table size.
  size_t i = Home(x, y);
  while (table_[i] >= 0) i = (i + 1) & (table_.size() - 1);
  table_[i] = static_cast<int32_t>(cells_.size());
  cells_.push_back({x, y, {}});
  return cells_.back();
}

void ColliderGrid::Grow() {
  // Sizes go 256, 512, 1024: the masks in the probes need a power of two.
  table_.assign(std::max<size_t>(256, table_.size() * 2), -1);
  for (size_t c = 0; c < cells_.size(); ++c) {
    size_t i = Home(cells_[c].x, cells_[c].y);
    while (table_[i] >= 0) i = (i + 1) & (table_.size() - 1);
    table_[i] = static_cast<int32_t>(c);
  }
}

void ColliderGrid::Insert(uint32_t slot, uint32_t layer, const Range& r) {
  for (int32_t y = r.y0; y <= r.y1; ++y)
    for (int32_t x = r.x0; x <= r.x1; ++x) FindOrAdd(x, y).items.push_back({slot, layer});
}

void ColliderGrid::Remove(uint32_t slot, const Range& r) {
  for (int32_t y = r.y0; y <= r.y1; ++y)
    for (int32_t x = r.x0; x <= r.x1; ++x) {
      const int32_t index = Find(x, y);
      if (index < 0) continue;
      std::vector<Occupant>& items = cells_[static_cast<size_t>(index)].items;
      for (size_t k = 0; k < items.size(); ++k)
        if (items[k].slot == slot) {
          // Fills the gap with the last entry, so the order within a cell is not kept.
          items[k] = items.back();
          items.pop_back();
          break;
        }
    }
}

// Going from columns 0..1 to 1..2 leaves column 0 and joins column 2. Column 1 keeps its old
// entry, layer included.
void ColliderGrid::Move(uint32_t slot, uint32_t layer, const Range& from, const Range& to) {
  if (from == to) return;
  for (int32_t y = from.y0; y <= from.y1; ++y)
    for (int32_t x = from.x0; x <= from.x1; ++x)
      if (!to.Contains(x, y)) Remove(slot, Range{x, y, x, y});
  for (int32_t y = to.y0; y <= to.y1; ++y)
    for (int32_t x = to.x0; x <= to.x1; ++x)
      if (!from.Contains(x, y)) FindOrAdd(x, y).items.push_back({slot, layer});
}

}  // namespace wl
