#include "platform/physics/physics_world.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collider_grid.h"
#include "platform/physics/contact_test.h"

namespace wl {

namespace {

// Runs after the core systems that read input; tweens and rendering come later.
constexpr int kSystemOrder = 100;
const bool kRegistered = EngineSystems::Register(
    kSystemOrder, [](Engine& e) { return std::make_unique<PhysicsWorld>(e); });

// "*" in the layer rules file.
constexpr int kAnyLayer = -2;
// Colliders on layers outside the table share this one; they touch every layer.
constexpr uint32_t kOutside = LayerMask::kLayerCount;
constexpr int kLayerSlots = LayerMask::kLayerCount + 1;
constexpr uint64_t kEveryLayerBit = (uint64_t{1} << kLayerSlots) - 1;

enum class ReportKind { Enter, Stay, Exit };

bool Finite(const ColliderShape& s) {
  return std::isfinite(s.center.x) && std::isfinite(s.center.y) && std::isfinite(s.angle) &&
         std::isfinite(s.radius) && std::isfinite(s.halfExtents.x) &&
         std::isfinite(s.halfExtents.y);
}

void Call(ReportKind kind, Component* c, Collider2D* other) {
  switch (kind) {
    case ReportKind::Enter: ComponentCalls::TriggerEnter(c, other); break;
    case ReportKind::Stay: ComponentCalls::TriggerStay(c, other); break;
    case ReportKind::Exit: ComponentCalls::TriggerExit(c, other); break;
  }
}

uint32_t LayerSlot(int layer) {
  return layer >= 0 && layer < LayerMask::kLayerCount ? static_cast<uint32_t>(layer) : kOutside;
}

// The layer slots a query mask can find: outside layers only pass the mask of every layer.
uint64_t QueryLayers(int mask) {
  if (mask == kAllLayers) return kEveryLayerBit;
  return static_cast<uint64_t>(static_cast<uint32_t>(mask));
}

}  // namespace

// Colliders live in slots that keep their index while the collider is in the world
// (freed slots are reused), each placed in the grid from its transform. Placing is lazy:
// a watched transform that moves, or a collider whose fields were edited, only queues
// its colliders, and they are placed when a step or a query needs them. The step looks for
// the pairs of the colliders that moved or changed only; pairs of two colliders that did
// not are as they were. Colliders on layers that touch no layer are placed by queries alone.
struct PhysicsWorld::Impl {
  // What finding pairs reads of a collider, in one cache line per collider.
  struct alignas(64) Hot {
    Bounds bounds;  // where it can touch
    Vector2 center;
    float radius = 0;       // circles
    uint32_t evalPass = 0;  // pass of the step that last looked for its pairs
    GameObject* object = nullptr;
    int32_t cellX0 = 0, cellY0 = 0;  // low corner of its cells
    uint32_t layer = 0;  // as when it joined; kOutside for layers outside the table
    bool isTrigger = true;
    bool placed = false;  // shape, bounds and cells are set
    bool circle = true;
  };
  struct Entry {
    Collider2D* collider = nullptr;  // null: a free slot
    Transform* transform = nullptr;
    ColliderShape shape;  // as placed
    ColliderGrid::Range cells;
    bool oversized = false;  // too big for the grid: on `oversized` instead
    bool queuedPlace = false;  // on placeQueue[layer]
    bool queuedPairs = false;  // on pairQueue
    // The fields the shape was made from, to notice edits.
    Vector2 offset, size;
    uint64_t mask = 0;  // layer slots it touches
    // The components of the object that may hear Stay reports (all but this collider and
    // those known to ignore them), as of the object's componentsAdded() and component
    // count in `listenersKey`; valid while `listenersKnown`.
    bool listenersKnown = false;
    uint64_t listenersKey = 0;
    std::vector<Component*> stayListeners;
    std::vector<uint32_t> pairs;  // touching pairs it is part of
  };
  // Two touching colliders; `a` joined the world before `b`.
  struct Pair {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    uint64_t began = 0;  // step of the Enter
    bool alive = false;
    bool ending = false;  // ended this step; its Exit is still to be sent
    bool announcedA = false, announcedB = false;  // that side was sent the Enter
  };
  struct PendingExit {
    Collider2D* self;
    Collider2D* other;
  };

  PhysicsWorld& owner;
  Engine& engine;
  std::vector<Entry> entries;
  std::vector<Hot> hot;  // by slot, as entries
  std::vector<uint32_t> freeSlots;
  int live = 0;
  ColliderGrid grid;
  std::vector<uint32_t> oversized;
  // The colliders placed from each watched transform (Transform::watchSlot indexes it).
  std::vector<std::vector<uint32_t>> watched;
  std::vector<int> freeWatched;
  std::vector<Transform*> movedScratch;
  std::vector<uint32_t> placeQueue[kLayerSlots];
  uint64_t queuedLayers = 0;  // bits of the non-empty place queues
  std::vector<uint32_t> pairQueue;
  std::vector<uint32_t> touchingScratch;
  std::vector<uint32_t> candidates;
  std::vector<Collider2D*> firstScratch;

  std::vector<Pair> pairs;
  std::vector<uint32_t> freePairs;
  std::vector<uint32_t> order;  // pair ids in the order the contacts began
  std::vector<uint32_t> entered, exiting;
  // Bit j of row i: colliders on layers i and j never touch.
  uint32_t ignored[LayerMask::kLayerCount] = {};
  static constexpr uint32_t kEveryLayer = 0xFFFFFFFFu;
  uint64_t steppedLayers = kEveryLayerBit;  // layer slots that touch some layer
  uint32_t nextSerial = 0;
  uint32_t pass = 0;
  uint64_t step = 0;
  int touching = 0;
  bool shutDown = false;

  Impl(PhysicsWorld& o, Engine& e) : owner(o), engine(e) {}

  ~Impl() {
    for (Entry& e : entries)
      if (e.collider) {
        e.collider->physics_ = nullptr;
        e.collider->slot_ = -1;
      }
  }

  bool Ignored(int la, int lb) const {
    if (la < 0 || lb < 0 || la >= LayerMask::kLayerCount || lb >= LayerMask::kLayerCount) return false;
    return (ignored[la] >> lb) & 1u;
  }

  uint64_t MaskOf(uint32_t layer) const {
    if (layer == kOutside) return kEveryLayerBit;
    return (uint64_t{~ignored[layer]}) | (uint64_t{1} << kOutside);
  }

  void RefreshMasks() {
    steppedLayers = uint64_t{1} << kOutside;
    for (uint32_t l = 0; l < kOutside; ++l)
      if (ignored[l] != kEveryLayer) steppedLayers |= uint64_t{1} << l;
    for (size_t slot = 0; slot < entries.size(); ++slot)
      if (entries[slot].collider) entries[slot].mask = MaskOf(hot[slot].layer);
  }

  Entry& EntryOf(const Collider2D* c) { return entries[static_cast<size_t>(c->slot_)]; }
  uint32_t SlotOf(const Collider2D* c) const { return static_cast<uint32_t>(c->slot_); }

  // --- Joining and leaving ---------------------------------------------------------------

  void Add(Collider2D* c) {
    if (c->serial_ == 0) c->serial_ = ++nextSerial;
    uint32_t slot;
    if (!freeSlots.empty()) {
      slot = freeSlots.back();
      freeSlots.pop_back();
    } else {
      slot = static_cast<uint32_t>(entries.size());
      entries.emplace_back();
      hot.emplace_back();
    }
    Entry& e = entries[slot];
    Hot& h = hot[slot];
    e = Entry{};
    h = Hot{};
    e.collider = c;
    h.object = c->gameObject();
    e.transform = h.object->transform();
    h.isTrigger = c->isTrigger;
    e.offset = c->offset;
    e.size = c->LocalSize();
    h.layer = LayerSlot(h.object->layer);
    e.mask = MaskOf(h.layer);
    c->physics_ = &owner;
    c->slot_ = static_cast<int>(slot);
    ++live;
    Watch(slot);
    // Placed when first needed, so fields set right after joining are seen.
    QueuePlace(slot);
  }

  void Watch(uint32_t slot) {
    Transform* t = entries[slot].transform;
    if (t->watchSlot < 0) {
      if (!freeWatched.empty()) {
        t->watchSlot = freeWatched.back();
        freeWatched.pop_back();
      } else {
        t->watchSlot = static_cast<int>(watched.size());
        watched.emplace_back();
      }
    }
    watched[static_cast<size_t>(t->watchSlot)].push_back(slot);
    t->AddWatch(1);
  }

  void Unwatch(uint32_t slot) {
    Transform* t = entries[slot].transform;
    t->AddWatch(-1);
    if (t->watchSlot < 0) return;
    std::vector<uint32_t>& list = watched[static_cast<size_t>(t->watchSlot)];
    if (auto it = std::find(list.begin(), list.end(), slot); it != list.end()) {
      *it = list.back();
      list.pop_back();
    }
    if (list.empty()) {
      freeWatched.push_back(t->watchSlot);
      t->watchSlot = -1;
    }
  }

  void Remove(Collider2D* c, PhysicsWorld::Notice notice) {
    const uint32_t slot = SlotOf(c);
    Entry& e = entries[slot];
    if (hot[slot].placed) {
      if (e.oversized) std::erase(oversized, slot);
      else grid.Remove(slot, e.cells);
    }
    Unwatch(slot);

    std::vector<PendingExit> exits;
    std::vector<uint32_t> ids = std::move(e.pairs);
    for (uint32_t id : ids) {
      Pair p = pairs[id];
      if (!p.alive) continue;
      Kill(id);
      bool selfIsA = p.a == c;
      Collider2D* other = selfIsA ? p.b : p.a;
      // The side that stays learns first that its contact is gone.
      if (selfIsA ? p.announcedB : p.announcedA) exits.push_back({other, c});
      if (notice == Notice::BothSides && (selfIsA ? p.announcedA : p.announcedB))
        exits.push_back({c, other});
    }

    entries[slot] = Entry{};
    hot[slot] = Hot{};
    freeSlots.push_back(slot);
    --live;
    c->physics_ = nullptr;
    c->slot_ = -1;

    if (notice == Notice::None || shutDown) return;
    for (const PendingExit& x : exits) DeliverExit(x.self, x.other);
  }

  // --- Placing ---------------------------------------------------------------------------

  void QueuePlace(uint32_t slot) {
    Entry& e = entries[slot];
    if (e.queuedPlace) return;
    e.queuedPlace = true;
    placeQueue[hot[slot].layer].push_back(slot);
    queuedLayers |= uint64_t{1} << hot[slot].layer;
  }

  void QueuePairs(uint32_t slot) {
    Entry& e = entries[slot];
    if (e.queuedPairs) return;
    e.queuedPairs = true;
    pairQueue.push_back(slot);
  }

  // The colliders of every watched transform that moved since the last look are queued.
  void TakeMoves() {
    engine.world().TakeMovedTransforms(movedScratch);
    for (Transform* t : movedScratch) QueueBelow(t);
  }

  void QueueBelow(Transform* t) {
    uint32_t own = 0;
    if (t->watchSlot >= 0) {
      const std::vector<uint32_t>& list = watched[static_cast<size_t>(t->watchSlot)];
      own = static_cast<uint32_t>(list.size());
      for (uint32_t slot : list) QueuePlace(slot);
    }
    if (t->watchedBelow() <= own) return;
    for (Transform* child : t->children())
      if (child->watchedBelow() > 0) QueueBelow(child);
  }

  // Edits of a collider's own fields (size, offset, trigger flag) are noticed here.
  void CheckFields(uint32_t slot) {
    Entry& e = entries[slot];
    const Collider2D* c = e.collider;
    if (c->isTrigger != hot[slot].isTrigger) {
      hot[slot].isTrigger = c->isTrigger;
      QueuePairs(slot);
    }
    if (!(c->offset == e.offset) || !(c->LocalSize() == e.size)) QueuePlace(slot);
  }

  void PlaceQueued(uint64_t layers) {
    uint64_t due = queuedLayers & layers;
    while (due) {
      const int layer = std::countr_zero(due);
      due &= due - 1;
      std::vector<uint32_t>& queue = placeQueue[layer];
      for (uint32_t slot : queue) {
        Entry& e = entries[slot];
        if (e.collider && e.queuedPlace) Place(slot);
      }
      queue.clear();
      queuedLayers &= ~(uint64_t{1} << layer);
    }
  }

  void Place(uint32_t slot) {
    Entry& e = entries[slot];
    Hot& h = hot[slot];
    e.queuedPlace = false;
    const Collider2D* c = e.collider;
    e.offset = c->offset;
    e.size = c->LocalSize();
    ColliderShape s = c->WorldShape();
    if (!Finite(s)) {
      if (h.placed) return;
      ColliderShape zero;
      zero.kind = s.kind;
      s = zero;
    }
    if (h.placed && s == e.shape) return;
    e.shape = s;
    h.bounds = ContactBounds(s);
    h.center = s.center;
    h.radius = s.radius;
    h.circle = s.kind == ColliderShape::Kind::Circle;
    const ColliderGrid::Range cells = ColliderGrid::RangeOf(h.bounds);
    const bool big = cells.count() > ColliderGrid::kMaxCells;
    if (h.placed && !e.oversized && !big) {
      grid.Move(slot, h.layer, e.cells, cells);
    } else {
      if (h.placed) {
        if (e.oversized) std::erase(oversized, slot);
        else grid.Remove(slot, e.cells);
      }
      if (big) oversized.push_back(slot);
      else grid.Insert(slot, h.layer, cells);
    }
    e.cells = cells;
    h.cellX0 = cells.x0;
    h.cellY0 = cells.y0;
    e.oversized = big;
    h.placed = true;
    if (e.mask != 0 || !e.pairs.empty()) QueuePairs(slot);
  }

  // --- Finding pairs ---------------------------------------------------------------------

  // Whether slot `o` touches slot `m` and has not had its pairs looked at in this pass
  // (then the pair was decided from o's side).
  bool Touches(uint32_t m, uint64_t mask, const Hot& hm, uint32_t o) const {
    const Hot& ho = hot[o];
    if (ho.evalPass == pass || ho.object == hm.object || !(hm.isTrigger || ho.isTrigger)) return false;
    if (!((mask >> ho.layer) & 1u) || !ho.placed || !hm.bounds.Overlaps(ho.bounds)) return false;
    if (hm.circle && ho.circle) return CirclesTouch(hm.center, hm.radius, ho.center, ho.radius);
    return ShapesTouch(entries[m].shape, entries[o].shape);
  }

  void FindTouching(uint32_t slot, std::vector<uint32_t>& out) {
    out.clear();
    const Entry& m = entries[slot];
    const Hot& hm = hot[slot];
    const uint64_t mask = m.mask;
    if (mask == 0 || !hm.placed) return;
    auto consider = [&](uint32_t o) {
      if (o != slot && Touches(slot, mask, hm, o)) out.push_back(o);
    };
    if (m.oversized) {
      for (uint32_t o = 0; o < entries.size(); ++o)
        if (entries[o].collider) consider(o);
      return;
    }
    const ColliderGrid::Range& cells = m.cells;
    grid.ForEachCell(cells, [&](int32_t x, int32_t y, const std::vector<ColliderGrid::Occupant>& items) {
      for (const ColliderGrid::Occupant& occ : items) {
        if (!((mask >> occ.layer) & 1u) || occ.slot == slot) continue;
        const Hot& o = hot[occ.slot];
        // A pair is looked at in one cell only: the one holding the low corner of the
        // overlap of the two cell ranges.
        if (x != std::max(cells.x0, o.cellX0) || y != std::max(cells.y0, o.cellY0)) continue;
        if (Touches(slot, mask, hm, occ.slot)) out.push_back(occ.slot);
      }
    });
    for (uint32_t o : oversized) consider(o);
  }

  // Brings the pairs of one collider up to date with where it and the others are now.
  void UpdatePairs(uint32_t slot) {
    Entry& m = entries[slot];
    m.queuedPairs = false;
    std::vector<uint32_t>& now = touchingScratch;
    FindTouching(slot, now);
    hot[slot].evalPass = pass;
    Collider2D* self = m.collider;
    const size_t known = m.pairs.size();
    for (size_t i = 0; i < known; ++i) {
      const uint32_t id = m.pairs[i];
      Pair& p = pairs[id];
      const uint32_t other = SlotOf(p.a == self ? p.b : p.a);
      if (other != slot && hot[other].evalPass == pass) continue;  // decided from there
      if (auto it = std::find(now.begin(), now.end(), other); it != now.end()) {
        *it = now.back();
        now.pop_back();
      } else if (!p.ending) {
        p.ending = true;
        exiting.push_back(id);
      }
    }
    for (uint32_t other : now) {
      Collider2D* a = self;
      Collider2D* b = entries[other].collider;
      if (a->serial_ > b->serial_) std::swap(a, b);
      entered.push_back(NewPair(a, b));
    }
  }

  void UpdateQueuedPairs() {
    ++pass;
    for (size_t i = 0; i < pairQueue.size(); ++i) {
      const uint32_t slot = pairQueue[i];
      if (entries[slot].collider && entries[slot].queuedPairs) UpdatePairs(slot);
    }
    pairQueue.clear();
    auto byJoining = [this](uint32_t x, uint32_t y) {
      const Pair& p = pairs[x];
      const Pair& q = pairs[y];
      if (p.a->serial_ != q.a->serial_) return p.a->serial_ < q.a->serial_;
      return p.b->serial_ < q.b->serial_;
    };
    std::sort(entered.begin(), entered.end(), byJoining);
    std::sort(exiting.begin(), exiting.end(), byJoining);
    order.insert(order.end(), entered.begin(), entered.end());
  }

  uint32_t NewPair(Collider2D* a, Collider2D* b) {
    uint32_t id;
    if (!freePairs.empty()) {
      id = freePairs.back();
      freePairs.pop_back();
    } else {
      id = static_cast<uint32_t>(pairs.size());
      pairs.emplace_back();
    }
    Pair& p = pairs[id];
    p = Pair{};
    p.a = a;
    p.b = b;
    p.began = step;
    p.alive = true;
    EntryOf(a).pairs.push_back(id);
    EntryOf(b).pairs.push_back(id);
    ++touching;
    return id;
  }

  static void Unlink(std::vector<uint32_t>& list, uint32_t id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
  }

  // Ends a pair in the books. Its id is freed when `order` is next compacted, so a stale
  // id held by a report loop of this step never names another pair.
  void Kill(uint32_t id) {
    Pair& p = pairs[id];
    p.alive = false;
    if (p.a->physics_) Unlink(EntryOf(p.a).pairs, id);
    if (p.b->physics_) Unlink(EntryOf(p.b).pairs, id);
    --touching;
  }

  void CompactOrder() {
    size_t w = 0;
    for (uint32_t id : order) {
      if (pairs[id].alive) order[w++] = id;
      else freePairs.push_back(id);
    }
    order.resize(w);
  }

  // --- Reports ---------------------------------------------------------------------------

  static uint64_t ListenersKey(const GameObject* go) {
    return (uint64_t{go->componentsAdded()} << 32) | static_cast<uint32_t>(go->components().size());
  }

  // Sends one report of a live pair to one side; stops as soon as the pair has ended
  // (a callback took one of the colliders out, which sent the Exits already).
  void DeliverLive(uint32_t id, bool toA, ReportKind kind) {
    Collider2D* self = toA ? pairs[id].a : pairs[id].b;
    Collider2D* other = toA ? pairs[id].b : pairs[id].a;
    GameObject* go = self->gameObject();
    if (kind == ReportKind::Stay && DeliverStayToKnown(id, self, other, go)) return;
    const uint64_t key = ListenersKey(go);
    size_t n = go->components().size();
    for (size_t i = 1; i < n && i < go->components().size(); ++i) {
      Component* c = go->components()[i].get();
      // The collider itself has nothing to do with its own reports.
      if (c == self || (kind == ReportKind::Stay && ComponentCalls::DeafToStay(c))) continue;
      if (!ComponentCalls::Receives(c)) continue;
      Call(kind, c, other);
      if (!pairs[id].alive) return;
    }
    // Only a pass that saw every component counts (a callback may have added some).
    if (kind == ReportKind::Stay && ListenersKey(go) == key) LearnStayListeners(EntryOf(self), go);
  }

  // Stays go through the list of the components that may hear them, once it is known and
  // the object's components are as they were. Returns false when it is not.
  bool DeliverStayToKnown(uint32_t id, Collider2D* self, Collider2D* other, GameObject* go) {
    {
      const Entry& e = EntryOf(self);
      if (!e.listenersKnown || e.listenersKey != ListenersKey(go)) return false;
    }
    // The entry is looked up anew after each call: a callback may add colliders.
    for (size_t i = 0; i < EntryOf(self).stayListeners.size(); ++i) {
      Component* c = EntryOf(self).stayListeners[i];
      if (!ComponentCalls::Receives(c)) continue;
      ComponentCalls::TriggerStay(c, other);
      if (!pairs[id].alive) return true;
      // An override that called the base handler turned out to ignore Stays after all.
      if (ComponentCalls::DeafToStay(c)) EntryOf(self).listenersKnown = false;
    }
    return true;
  }

  void LearnStayListeners(Entry& e, const GameObject* go) {
    e.stayListeners.clear();
    for (size_t i = 1; i < go->components().size(); ++i) {
      Component* c = go->components()[i].get();
      if (c != e.collider && !ComponentCalls::DeafToStay(c)) e.stayListeners.push_back(c);
    }
    e.listenersKey = ListenersKey(go);
    e.listenersKnown = true;
  }

  // Exits go out after the pair left the books, so both colliders are watched by refs.
  static void DeliverExit(Collider2D* self, Collider2D* other) {
    Ref<Collider2D> selfRef(self), otherRef(other);
    size_t n = self->gameObject()->components().size();
    for (size_t i = 1; i < n; ++i) {
      if (!selfRef || !otherRef) return;
      GameObject* go = self->gameObject();
      if (i >= go->components().size()) return;
      Component* c = go->components()[i].get();
      if (ComponentCalls::Receives(c)) ComponentCalls::TriggerExit(c, other);
    }
  }

  void SendReports() {
    for (uint32_t id : entered) {
      if (!pairs[id].alive) continue;
      pairs[id].announcedA = true;
      DeliverLive(id, true, ReportKind::Enter);
      if (!pairs[id].alive) continue;
      pairs[id].announcedB = true;
      DeliverLive(id, false, ReportKind::Enter);
    }
    size_t n = order.size();
    for (size_t i = 0; i < n; ++i) {
      uint32_t id = order[i];
      const Pair& p = pairs[id];
      if (!p.alive || p.ending || p.began == step) continue;
      DeliverLive(id, true, ReportKind::Stay);
      if (pairs[id].alive) DeliverLive(id, false, ReportKind::Stay);
    }
    for (uint32_t id : exiting) {
      if (!pairs[id].alive || !pairs[id].ending) continue;
      Pair p = pairs[id];
      Kill(id);
      if (p.announcedA) DeliverExit(p.a, p.b);
      if (p.announcedB) DeliverExit(p.b, p.a);
    }
    entered.clear();
    exiting.clear();
  }

  // --- Steps and queries -----------------------------------------------------------------

  void Step() {
    ++step;
    CompactOrder();
    TakeMoves();
    for (uint32_t slot = 0; slot < entries.size(); ++slot)
      if (entries[slot].collider) CheckFields(slot);
    PlaceQueued(steppedLayers);
    UpdateQueuedPairs();
  }

  // Everything a query on `mask` may find is placed where its transform is now.
  void PrepareQuery(int mask) {
    TakeMoves();
    PlaceQueued(QueryLayers(mask));
  }

  template <class Test>
  int Query(Vector2 center, float reach, int mask, std::vector<Collider2D*>& out, Test test) {
    out.clear();
    if (!(reach >= 0)) return 0;
    PrepareQuery(mask);
    candidates.clear();
    const Bounds box{center.x - reach, center.y - reach, center.x + reach, center.y + reach};
    const ColliderGrid::Range range = ColliderGrid::RangeOf(box);
    if (range.count() > static_cast<int64_t>(entries.size())) {
      for (uint32_t slot = 0; slot < entries.size(); ++slot)
        if (entries[slot].collider && hot[slot].placed) candidates.push_back(slot);
    } else {
      grid.ForEachCell(range, [&](int32_t x, int32_t y, const std::vector<ColliderGrid::Occupant>& items) {
        for (const ColliderGrid::Occupant& occ : items) {
          const Hot& h = hot[occ.slot];
          if (x == std::max(range.x0, h.cellX0) && y == std::max(range.y0, h.cellY0))
            candidates.push_back(occ.slot);
        }
      });
      candidates.insert(candidates.end(), oversized.begin(), oversized.end());
    }
    for (uint32_t slot : candidates) {
      Collider2D* c = entries[slot].collider;
      if (!LayerMask::Contains(mask, c->gameObject()->layer)) continue;
      // A collider edited since it was placed is placed again before it is tested.
      CheckFields(slot);
      if (entries[slot].queuedPlace) Place(slot);
      if (test(entries[slot].shape)) out.push_back(c);
    }
    std::sort(out.begin(), out.end(),
              [](const Collider2D* x, const Collider2D* y) { return x->serial_ < y->serial_; });
    return static_cast<int>(out.size());
  }
};

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(*this, engine)) {
  (void)kRegistered;
  LoadLayerRules();
}

void PhysicsWorld::LoadLayerRules() {
  ResourceCache& res = impl_->engine.resources();
  if (!res.Exists(kLayerRulesFile, ".json")) return;
  const nlohmann::json* doc = res.LoadJson(kLayerRulesFile);
  if (!doc) return;
  const std::string file = res.FilePath(kLayerRulesFile, ".json");
  if (!doc->is_object()) {
    Log::Error(file + ": expected {\"ignoreCollisions\": [[layer, layer], ...]}");
    return;
  }
  for (auto it = doc->begin(); it != doc->end(); ++it)
    if (it.key() != "comment" && it.key() != "ignoreCollisions")
      Log::Error(file + ": unknown key \"" + it.key() + "\"");
  auto rules = doc->find("ignoreCollisions");
  if (rules == doc->end()) return;
  if (!rules->is_array()) {
    Log::Error(file + ": /ignoreCollisions: expected an array of [layer, layer] pairs");
    return;
  }
  for (size_t i = 0; i < rules->size(); ++i) {
    const nlohmann::json& r = (*rules)[i];
    const std::string at = file + ": /ignoreCollisions/" + std::to_string(i) + ": ";
    if (!r.is_array() || r.size() != 2 || !r[0].is_string() || !r[1].is_string()) {
      Log::Error(at + "expected a pair of layer names");
      continue;
    }
    // "*" stands for every layer, named or not: ["UI", "*"] keeps a layer out of all contacts.
    const std::string nameA = r[0].get<std::string>(), nameB = r[1].get<std::string>();
    int a = nameA == "*" ? kAnyLayer : LayerMask::NameToLayer(nameA);
    int b = nameB == "*" ? kAnyLayer : LayerMask::NameToLayer(nameB);
    if (a < 0 && a != kAnyLayer) {
      Log::Error(at + "unknown layer \"" + nameA + "\"");
      continue;
    }
    if (b < 0 && b != kAnyLayer) {
      Log::Error(at + "unknown layer \"" + nameB + "\"");
      continue;
    }
    for (int la = 0; la < LayerMask::kLayerCount; ++la)
      for (int lb = 0; lb < LayerMask::kLayerCount; ++lb)
        if ((a == kAnyLayer || a == la) && (b == kAnyLayer || b == lb))
          IgnoreLayerCollision(la, lb, true);
  }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  Impl& m = *impl_;
  if (layerA < 0 || layerB < 0 || layerA >= LayerMask::kLayerCount || layerB >= LayerMask::kLayerCount) return;
  if (m.Ignored(layerA, layerB) == ignore) return;
  const uint32_t bitB = 1u << layerB, bitA = 1u << layerA;
  if (ignore) {
    m.ignored[layerA] |= bitB;
    m.ignored[layerB] |= bitA;
  } else {
    m.ignored[layerA] &= ~bitB;
    m.ignored[layerB] &= ~bitA;
  }
  m.RefreshMasks();
  // Touching pairs of those layers end, and pairs now allowed begin, at the next step.
  for (uint32_t slot = 0; slot < m.entries.size(); ++slot) {
    const uint32_t layer = m.hot[slot].layer;
    if (m.entries[slot].collider && (layer == static_cast<uint32_t>(layerA) || layer == static_cast<uint32_t>(layerB)))
      m.QueuePairs(slot);
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  return impl_->Ignored(layerA, layerB);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider2D* collider) { impl_->Add(collider); }

void PhysicsWorld::Remove(Collider2D* collider, Notice notice) { impl_->Remove(collider, notice); }

void PhysicsWorld::Shutdown() { impl_->shutDown = true; }

void PhysicsWorld::SyncTransforms() {
  Impl& m = *impl_;
  m.TakeMoves();
  for (uint32_t slot = 0; slot < m.entries.size(); ++slot)
    if (m.entries[slot].collider) m.CheckFields(slot);
  m.PlaceQueued(kEveryLayerBit);
}

void PhysicsWorld::FixedStep(float /*dt*/) {
  Impl& m = *impl_;
  m.Step();
  if (m.shutDown || (m.order.empty() && m.exiting.empty())) {
    m.entered.clear();
    m.exiting.clear();
    return;
  }
  // A component made during this step's FixedUpdate starts before its first report.
  m.engine.world().RunStarts();
  m.SendReports();
}

int PhysicsWorld::OverlapCircle(Vector2 center, float radius, int layerMask,
                                std::vector<Collider2D*>& results) {
  return impl_->Query(center, radius, layerMask, results, [&](const ColliderShape& s) {
    return s.OverlapsCircle(center, radius);
  });
}

Collider2D* PhysicsWorld::FirstOverlapCircle(Vector2 center, float radius, int layerMask) {
  std::vector<Collider2D*>& out = impl_->firstScratch;
  OverlapCircle(center, radius, layerMask, out);
  return out.empty() ? nullptr : out.front();
}

int PhysicsWorld::OverlapPoint(Vector2 point, int layerMask, std::vector<Collider2D*>& results) {
  return impl_->Query(point, 0, layerMask, results,
                      [&](const ColliderShape& s) { return s.Contains(point); });
}

Collider2D* PhysicsWorld::FirstOverlapPoint(Vector2 point, int layerMask) {
  std::vector<Collider2D*>& out = impl_->firstScratch;
  OverlapPoint(point, layerMask, out);
  return out.empty() ? nullptr : out.front();
}

int PhysicsWorld::colliderCount() const { return impl_->live; }

int PhysicsWorld::bodyCount() const {
  return static_cast<int>(impl_->entries.size() - impl_->freeSlots.size());
}

int PhysicsWorld::touchingPairCount() const { return impl_->touching; }

uint64_t PhysicsWorld::stepCount() const { return impl_->step; }

}  // namespace wl
