#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/core/layer_mask.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace wl {

namespace {

// Runs after the core systems that read input; tweens and rendering come later.
constexpr int kSystemOrder = 100;
const bool kRegistered = EngineSystems::Register(
    kSystemOrder, [](Engine& e) { return std::make_unique<PhysicsWorld>(e); });

constexpr uint32_t kNoPair = std::numeric_limits<uint32_t>::max();
// "*" in the layer rules file.
constexpr int kAnyLayer = -2;
// Box2D needs a real polygon: a zero-sized box becomes this small one.
constexpr float kMinHalfExtent = 0.001f;

enum class ReportKind { Enter, Stay, Exit };

Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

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

struct QueryCollector : b2QueryCallback {
  std::vector<Collider2D*>* hits = nullptr;
  bool ReportFixture(b2Fixture* f) override {
    hits->push_back(ColliderOf(f));
    return true;
  }
};

}  // namespace

struct PhysicsWorld::Impl : b2ContactListener, b2ContactFilter {
  struct Entry {
    Collider2D* collider = nullptr;
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;
    ColliderShape shape;  // as last given to Box2D
    bool isTrigger = true;
    bool refilter = false;  // the layer rules changed: look for its pairs again
    // No component of the object but this collider hears Stay reports, as of the object's
    // componentsAdded() count `silentAt`.
    bool staySilent = false;
    uint32_t silentAt = 0;
    std::vector<uint32_t> pairs;  // touching pairs it is part of
  };
  // Two touching colliders; `a` joined the world before `b`.
  struct Pair {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    uint64_t began = 0;  // step of the Enter
    bool alive = false;
    bool ending = false;  // Box2D ended it this step; its Exit is still to be sent
    bool announcedA = false, announcedB = false;  // that side was sent the Enter
  };
  struct Event {
    Collider2D* a;
    Collider2D* b;
    bool begin;
  };
  struct PendingExit {
    Collider2D* self;
    Collider2D* other;
  };

  PhysicsWorld& owner;
  Engine& engine;
  b2World world{b2Vec2(0, 0)};
  std::vector<Entry> entries;  // dense: a collider's slot_ is its index
  std::vector<Pair> pairs;
  std::vector<uint32_t> freePairs;
  std::vector<uint32_t> order;  // pair ids in the order the contacts began
  std::vector<uint32_t> entered, exiting;
  std::vector<Event> events;  // filled by Box2D's callbacks
  std::vector<Collider2D*> candidates;
  std::vector<Collider2D*> firstScratch;
  // Bit j of row i: colliders on layers i and j never touch.
  uint32_t ignored[LayerMask::kLayerCount] = {};
  static constexpr uint32_t kEveryLayer = 0xFFFFFFFFu;
  uint32_t nextSerial = 0;
  uint64_t step = 0;
  int touching = 0;
  bool shutDown = false;

  Impl(PhysicsWorld& o, Engine& e) : owner(o), engine(e) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    // Bodies never move by themselves, so there is nothing to sweep.
    world.SetContinuousPhysics(false);
  }

  ~Impl() override {
    for (Entry& e : entries) {
      e.collider->physics_ = nullptr;
      e.collider->slot_ = -1;
    }
  }

  // Box2D callbacks: only record, never run game code inside Box2D.
  void BeginContact(b2Contact* c) override {
    events.push_back({ColliderOf(c->GetFixtureA()), ColliderOf(c->GetFixtureB()), true});
  }
  void EndContact(b2Contact* c) override {
    events.push_back({ColliderOf(c->GetFixtureA()), ColliderOf(c->GetFixtureB()), false});
  }
  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (a->gameObject() == b->gameObject()) return false;
    if (Ignored(a->gameObject()->layer, b->gameObject()->layer)) return false;
    return entries[static_cast<size_t>(a->slot_)].isTrigger ||
           entries[static_cast<size_t>(b->slot_)].isTrigger;
  }

  bool Ignored(int la, int lb) const {
    if (la < 0 || lb < 0 || la >= LayerMask::kLayerCount || lb >= LayerMask::kLayerCount) return false;
    return (ignored[la] >> lb) & 1u;
  }

  static void SetGeometry(b2Shape* shape, const ColliderShape& s) {
    if (s.kind == ColliderShape::Kind::Circle) {
      static_cast<b2CircleShape*>(shape)->m_radius = s.radius;
    } else {
      static_cast<b2PolygonShape*>(shape)->SetAsBox(std::max(s.halfExtents.x, kMinHalfExtent),
                                                    std::max(s.halfExtents.y, kMinHalfExtent));
    }
  }

  void Add(Collider2D* c) {
    if (c->serial_ == 0) c->serial_ = ++nextSerial;
    Entry e;
    e.collider = c;
    e.isTrigger = c->isTrigger;
    e.shape = c->WorldShape();
    if (!Finite(e.shape)) {
      ColliderShape zero;
      zero.kind = e.shape.kind;
      e.shape = zero;
    }
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.gravityScale = 0;
    bd.fixedRotation = true;
    bd.position.Set(e.shape.center.x, e.shape.center.y);
    bd.angle = e.shape.angle;
    bd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    e.body = world.CreateBody(&bd);
    b2FixtureDef fd;
    fd.isSensor = true;
    fd.density = 0;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    b2CircleShape circle;
    b2PolygonShape box;
    if (e.shape.kind == ColliderShape::Kind::Circle) {
      SetGeometry(&circle, e.shape);
      fd.shape = &circle;
    } else {
      SetGeometry(&box, e.shape);
      fd.shape = &box;
    }
    e.fixture = e.body->CreateFixture(&fd);
    c->physics_ = &owner;
    c->slot_ = static_cast<int>(entries.size());
    entries.push_back(std::move(e));
  }

  void Place(Entry& e) {
    bool refiltered = e.refilter;
    e.refilter = false;
    if (e.collider->isTrigger != e.isTrigger) {
      e.isTrigger = e.collider->isTrigger;
      e.fixture->Refilter();
      refiltered = true;
    }
    ColliderShape s = e.collider->WorldShape();
    if (!Finite(s)) s = e.shape;
    // A refiltered body is placed again even where it is: that makes Box2D look for its
    // new pairs in this step, not the next one, and wakes it so they are evaluated.
    if (s == e.shape && !refiltered) return;
    if (s.radius != e.shape.radius || s.halfExtents != e.shape.halfExtents)
      SetGeometry(e.fixture->GetShape(), s);
    e.shape = s;
    e.body->SetTransform(b2Vec2(s.center.x, s.center.y), s.angle);
    e.body->SetAwake(true);
  }

  // A collider whose layer touches no layer makes no contacts: it only matters to overlap
  // queries (taps), which place it themselves. The step leaves it where it was.
  bool QueryOnly(const Entry& e) const {
    // Content refuses other layers, but code may set any number: those touch everything.
    int layer = e.collider->gameObject()->layer;
    if (layer < 0 || layer >= LayerMask::kLayerCount) return false;
    return ignored[layer] == kEveryLayer && !e.refilter;
  }

  void Sync() {
    for (Entry& e : entries)
      if (!QueryOnly(e)) Place(e);
  }

  // Before a query: the colliders it may find are placed where their transforms are now.
  void SyncLayers(int mask) {
    for (Entry& e : entries)
      if (LayerMask::Contains(mask, e.collider->gameObject()->layer)) Place(e);
  }

  Entry& EntryOf(const Collider2D* c) { return entries[static_cast<size_t>(c->slot_)]; }

  uint32_t FindPair(Collider2D* a, Collider2D* b) {
    for (uint32_t id : EntryOf(a).pairs)
      if (pairs[id].b == b) return id;
    return kNoPair;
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

  void ApplyEvents() {
    for (const Event& ev : events) {
      Collider2D* a = ev.a;
      Collider2D* b = ev.b;
      if (a->serial_ > b->serial_) std::swap(a, b);
      uint32_t id = FindPair(a, b);
      if (ev.begin) {
        if (id != kNoPair) {
          pairs[id].ending = false;  // ended and began again: it simply goes on
          continue;
        }
        entered.push_back(NewPair(a, b));
      } else if (id != kNoPair && !pairs[id].ending) {
        pairs[id].ending = true;
        exiting.push_back(id);
      }
    }
    events.clear();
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

  // Sends one report of a live pair to one side; stops as soon as the pair has ended
  // (a callback took one of the colliders out, which sent the Exits already).
  void DeliverLive(uint32_t id, bool toA, ReportKind kind) {
    Collider2D* self = toA ? pairs[id].a : pairs[id].b;
    Collider2D* other = toA ? pairs[id].b : pairs[id].a;
    GameObject* go = self->gameObject();
    const bool stay = kind == ReportKind::Stay;
    const uint32_t added = go->componentsAdded();
    if (stay) {
      const Entry& e = EntryOf(self);
      if (e.staySilent && e.silentAt == added) return;
    }
    bool silent = stay;  // stays so while every component passed over is deaf to Stays
    size_t n = go->components().size();
    for (size_t i = 1; i < n && i < go->components().size(); ++i) {
      Component* c = go->components()[i].get();
      // The collider itself has nothing to do with its own reports.
      if (c == self || (stay && ComponentCalls::DeafToStay(c))) continue;
      if (!ComponentCalls::Receives(c)) {
        silent = false;
        continue;
      }
      Call(kind, c, other);
      if (!pairs[id].alive) return;
      silent = silent && ComponentCalls::DeafToStay(c);
    }
    // Only a pass that saw every component counts (a callback may have added some).
    if (silent && go->componentsAdded() == added && n == go->components().size()) {
      Entry& e = EntryOf(self);
      e.staySilent = true;
      e.silentAt = added;
    }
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

  void Remove(Collider2D* c, PhysicsWorld::Notice notice) {
    size_t slot = static_cast<size_t>(c->slot_);
    // Box2D reports the end of every touching contact of the body; the pair books
    // already know them, so those reports are dropped.
    size_t mark = events.size();
    world.DestroyBody(entries[slot].body);
    events.resize(mark);

    std::vector<PendingExit> exits;
    std::vector<uint32_t> ids = std::move(entries[slot].pairs);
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

    if (slot + 1 != entries.size()) {
      entries[slot] = std::move(entries.back());
      entries[slot].collider->slot_ = static_cast<int>(slot);
    }
    entries.pop_back();
    c->physics_ = nullptr;
    c->slot_ = -1;

    if (notice == Notice::None || shutDown) return;
    for (const PendingExit& x : exits) DeliverExit(x.self, x.other);
  }

  template <class Test>
  int Query(Vector2 center, float reach, int mask, std::vector<Collider2D*>& out, Test test) {
    out.clear();
    if (!(reach >= 0)) return 0;
    SyncLayers(mask);
    candidates.clear();
    QueryCollector collector;
    collector.hits = &candidates;
    b2AABB box;
    box.lowerBound.Set(center.x - reach, center.y - reach);
    box.upperBound.Set(center.x + reach, center.y + reach);
    world.QueryAABB(&collector, box);
    for (Collider2D* c : candidates)
      if (LayerMask::Contains(mask, c->gameObject()->layer) && test(EntryOf(c).shape))
        out.push_back(c);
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
  // Touching pairs of those layers end, and pairs now allowed begin, at the next step.
  for (Impl::Entry& e : m.entries) {
    int layer = e.collider->gameObject()->layer;
    if (layer != layerA && layer != layerB) continue;
    e.fixture->Refilter();
    e.refilter = true;
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  return impl_->Ignored(layerA, layerB);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider2D* collider) { impl_->Add(collider); }

void PhysicsWorld::Remove(Collider2D* collider, Notice notice) { impl_->Remove(collider, notice); }

void PhysicsWorld::Shutdown() { impl_->shutDown = true; }

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

void PhysicsWorld::FixedStep(float dt) {
  Impl& m = *impl_;
  ++m.step;
  m.CompactOrder();
  m.Sync();
  // A zero-length step finds new pairs and updates every contact (that is all sensors
  // need) and skips the solver: our bodies have no velocities and are placed from their
  // transforms, so integrating them would only move their proxies a second time.
  (void)dt;
  m.world.Step(0.0f, 1, 1);
  m.ApplyEvents();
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

int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->entries.size()); }

int PhysicsWorld::bodyCount() const { return impl_->world.GetBodyCount(); }

int PhysicsWorld::touchingPairCount() const { return impl_->touching; }

uint64_t PhysicsWorld::stepCount() const { return impl_->step; }

}  // namespace wl
