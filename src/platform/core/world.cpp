/*
 * Keeps live objects in scene trees and drives their component callbacks. Objects enter through
 * Adopt or LoadSceneNow, which link and register them, compute their active flags and then wake
 * them; RunEnable queues a first Start for RunStarts, and RunCall serves the update phases.
 * Removal is split in two: Destroy queues a target, and EndOfFrame runs the callbacks and frees
 * it. Objects and components remember their slot in the shared lists, so a removal blanks the slot
 * and Compact later closes the gaps and rewrites the indexes. Code that walks a list must
 * therefore expect null entries.
 */
#include "platform/core/world.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/content_loader.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace wl {

namespace {
// Lists parents before their children. Callers walk this snapshot instead of the live tree because
// the callbacks they run may add, remove or move children.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* c : go->transform()->children()) CollectSubtree(c->gameObject(), out);
}
}  // namespace

// The persistent scene comes first and is marked so that a Single load passes over it. The second,
// unnamed scene is active from the start, so CreateObject has somewhere to put objects before any
// scene is loaded.
World::World(Engine& engine) : engine_(engine) {
  auto persistent = std::make_unique<Scene>("DontDestroyOnLoad");
  persistent->persistent = true;
  persistent_ = persistent.get();
  scenes_.push_back(std::move(persistent));
  auto first = std::make_unique<Scene>("");
  active_ = first.get();
  scenes_.push_back(std::move(first));
}

// Clearing in the destructor body means OnDisable and OnDestroy run while the lists and queues
// they may call back into still exist.
World::~World() { Clear(); }

World* World::Current() {
  Engine* e = Engine::Current();
  return e ? &e->world() : nullptr;
}

std::vector<Scene*> World::scenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

// The same scene can be loaded additively more than once; the earliest one still loaded is
// returned.
Scene* World::FindScene(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name == name) return s.get();
  return nullptr;
}

GameObject* World::CreateObject(std::string name) {
  return Adopt(std::make_unique<GameObject>(std::move(name)), nullptr, nullptr);
}

// Takes ownership from the unique_ptr; from here on the object lives until DestroyNow deletes it.
// With a parent given, the scene argument is ignored and the parent's scene is used. A null root
// gives null.
GameObject* World::Adopt(std::unique_ptr<GameObject> root, Scene* scene, GameObject* parent,
                         const Vector3* position, const Vector3* eulerAngles) {
  if (!root) return nullptr;
  GameObject* raw = root.release();
  if (parent) {
    raw->transform_->parent_ = parent->transform();
    parent->transform()->children_.push_back(raw->transform_);
    scene = parent->scene_;
  } else {
    if (!scene) scene = active_;
    scene->roots_.push_back(raw);
  }
  raw->transform_->MarkStructureChanged();
  // Placed after linking, so the world position is resolved against the new parent, and before
  // Wake, so Awake already sees the final place.
  if (position) raw->transform_->SetPosition(*position);
  if (eulerAngles) raw->transform_->SetEulerAngles(*eulerAngles);
  // These three steps depend on their order: Wake skips objects that have no world or are not
  // flagged active in the hierarchy.
  Register(raw, scene);
  RefreshActive(raw, parent ? parent->activeInHierarchy_ : true);
  Wake(raw);
  return raw;
}

// Numbers the object before its children, so a new root with one child takes serials 1 and 2 in a
// fresh world. Slot 0 of components_ is marked as in the world but joins no list, which is why the
// component loops here begin at 1.
void World::Register(GameObject* go, Scene* scene) {
  go->world_ = this;
  go->scene_ = scene;
  go->serial_ = nextSerial_++;
  go->registryIndex_ = static_cast<int>(objects_.size());
  objects_.push_back(go);
  for (size_t i = 1; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    c->inWorld_ = true;
    AddToLists(c);
  }
  go->components_[0]->inWorld_ = true;
  for (Transform* child : go->transform()->children()) Register(child->gameObject(), scene);
}

// Blanks slots instead of erasing them, so the indexes stored in other objects and any loop in
// progress stay valid. needsCompact_ asks Compact to close the gaps.
void World::Unregister(GameObject* go) {
  // A transform that moved and then died must not be handed out by TakeMovedTransforms, which
  // drops null slots.
  if (Transform* t = go->transform(); t->movedIndex_ >= 0) {
    moved_[static_cast<size_t>(t->movedIndex_)] = nullptr;
    t->movedIndex_ = -1;
  }
  if (go->registryIndex_ >= 0 && go->registryIndex_ < static_cast<int>(objects_.size()) &&
      objects_[static_cast<size_t>(go->registryIndex_)] == go)
    objects_[static_cast<size_t>(go->registryIndex_)] = nullptr;
  go->registryIndex_ = -1;
  for (auto& c : go->components_) {
    RemoveFromLists(c.get());
    c->inWorld_ = false;
  }
  go->world_ = nullptr;
  needsCompact_ = true;
}

// Updates flags without running callbacks; the caller follows with Wake or RunDisable as the
// change requires.
void World::RefreshActive(GameObject* go, bool parentActive) {
  go->activeInHierarchy_ = parentActive && go->activeSelf_;
  for (Transform* c : go->transform()->children())
    RefreshActive(c->gameObject(), go->activeInHierarchy_);
}

void World::Wake(GameObject* root) {
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* go : subtree) {
    // Checked per object, not once for the root: an earlier Awake or OnEnable in this loop may
    // have deactivated objects further down the snapshot.
    if (!go->activeInHierarchy_ || !go->world_) continue;
    // Index loop: Awake may add components.
    for (size_t i = 1; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->destroyed_) continue;
      if (!c->awoken_) {
        // Set before the call, so that toggling the component from inside its own Awake cannot run
        // Awake a second time.
        c->awoken_ = true;
        c->Awake();
      }
      if (go->activeInHierarchy_) RunEnable(c);
    }
  }
}

// running_ pairs OnEnable with OnDisable: it is raised before OnEnable and lowered before
// OnDisable, so repeated or nested requests for the same state do nothing.
void World::RunEnable(Component* c) {
  if (!c->awoken_ || c->running_ || c->destroyed_ || !c->enabled_ ||
      !c->gameObject_->activeInHierarchy_)
    return;
  c->running_ = true;
  c->OnEnable();
  // Enabling, disabling and enabling again before the first Start queues the component twice;
  // RunStarts skips the second entry because started_ is set by then.
  if (!c->started_) pendingStart_.emplace_back(c);
}

void World::RunDisable(Component* c) {
  if (!c->running_) return;
  c->running_ = false;
  c->OnDisable();
}

// Compares the stored hierarchy flag with what it should be now, so it serves both a changed own
// flag and a changed parent.
void World::OnActiveChanged(GameObject* go) {
  Transform* parent = go->transform()->parent();
  bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
  bool now = parentActive && go->activeSelf_;
  if (now == go->activeInHierarchy_) {
    // Only this object's own flag changed under an inactive parent: nothing runs yet.
    return;
  }
  if (now) {
    RefreshActive(go, parentActive);
    Wake(go);
    return;
  }
  std::vector<GameObject*> subtree;
  CollectSubtree(go, subtree);
  // Must be gathered before RefreshActive, which clears the flags. A child that was already
  // switched off on its own is left out and gets no second OnDisable.
  std::vector<GameObject*> wasActive;
  for (GameObject* o : subtree)
    if (o->activeInHierarchy_) wasActive.push_back(o);
  RefreshActive(go, parentActive);
  // The whole subtree is already flagged inactive when the first OnDisable runs. Routines are
  // stopped even for components that were not running.
  for (GameObject* o : wasActive)
    for (size_t i = 1; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      RunDisable(c);
      engine_.routines().StopAll(c);
    }
}

void World::OnEnabledChanged(Component* c) {
  if (c->destroyed_ || !c->gameObject_->activeInHierarchy_) return;
  if (c->enabled_) {
    // Wake runs Awake even on disabled components, so this covers one enabled before Wake reached
    // it, for example by another component's Awake. Wake then finds awoken_ set and does not
    // repeat the call.
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    RunEnable(c);
  } else {
    // This path leaves the component's routines alone; deactivating its object, in
    // OnActiveChanged, stops them.
    RunDisable(c);
  }
}

// On an inactive object the component is listed but stays asleep until Wake reaches it. On an
// active one Awake and OnEnable run before this returns, while Start waits for RunStarts.
void World::OnComponentAdded(Component* c) {
  c->inWorld_ = true;
  AddToLists(c);
  if (!c->gameObject_->activeInHierarchy_) return;
  c->awoken_ = true;
  c->Awake();
  RunEnable(c);
}

// Expects the transform to have its new parent already while scene_ still holds the old scene. A
// root that gains a parent leaves the root list, a child that loses its parent is appended to the
// roots of the scene it was in, and a child moved between parents takes the new parent's scene.
void World::OnParentChanged(GameObject* go, bool wasRoot) {
  bool isRoot = go->transform()->parent() == nullptr;
  Scene* scene = go->scene_;
  if (wasRoot && !isRoot && scene) {
    auto& roots = scene->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
  }
  if (!isRoot) {
    Scene* newScene = go->transform()->parent()->gameObject()->scene_;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    for (GameObject* o : subtree) o->scene_ = newScene;
  } else if (!wasRoot && scene) {
    scene->roots_.push_back(go);
  }
  // The new parent may be inactive, or the old one may have been, so the move itself can enable or
  // disable the subtree.
  OnActiveChanged(go);
}

// An object that is not in its scene's root list yields the list's size; one without a scene
// yields 0.
int World::RootIndex(const GameObject* go) const {
  if (!go->scene_) return 0;
  auto& roots = go->scene_->roots_;
  return static_cast<int>(std::find(roots.begin(), roots.end(), go) - roots.begin());
}

void World::SetRootIndex(GameObject* go, int index) {
  if (!go->scene_) return;
  auto& roots = go->scene_->roots_;
  roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
  // The index counts positions after the object has been taken out. With roots A, B, C, moving A
  // to 1 gives B, A, C, and moving A to 9 clamps to 2 and gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + index, go);
}

// The object stays fully alive until EndOfFrame. A delayed request does not set destroyScheduled_,
// so a later immediate Destroy can still overtake it; the flag keeps repeated immediate requests
// to one queue entry.
void World::Destroy(GameObject* go, float delay) {
  if (!go || go->world_ != this) return;
  if (delay > 0) {
    delayed_.push_back({Ref<Object>(go), false, engine_.clock().gameTime + delay});
    return;
  }
  if (go->destroyScheduled_) return;
  go->destroyScheduled_ = true;
  pendingDestroy_.emplace_back(go);
}

void World::Destroy(Component* c, float delay) {
  if (!c) return;
  if (c == c->gameObject_->transform()) {
    Log::Error("A transform cannot be destroyed on its own; destroy its object");
    return;
  }
  if (delay > 0) {
    delayed_.push_back({Ref<Object>(c), true, engine_.clock().gameTime + delay});
    return;
  }
  pendingDestroyComponents_.emplace_back(c);
}

void World::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // Persistence applies to whole trees: asking for a child moves its root and everything below it.
  go = go->transform()->root()->gameObject();
  if (go->scene_ == persistent_) return;
  if (go->scene_) {
    auto& roots = go->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
  }
  persistent_->roots_.push_back(go);
  std::vector<GameObject*> subtree;
  CollectSubtree(go, subtree);
  for (GameObject* o : subtree) o->scene_ = persistent_;
}

// Works in passes over the subtree: every OnDisable runs before the first OnDestroy, and no object
// is unregistered until those callbacks are done, so handlers can still reach their neighbours.
void World::DestroyNow(GameObject* go) {
  std::vector<GameObject*> subtree;
  CollectSubtree(go, subtree);
  for (GameObject* o : subtree)
    for (size_t i = 1; i < o->components_.size(); ++i) RunDisable(o->components_[i].get());
  for (GameObject* o : subtree)
    for (size_t i = 1; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      engine_.routines().StopAll(c);
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      // A component that never woke, such as one on an object that was never active, gets no
      // OnDestroy.
      if (c->awoken_) c->OnDestroy();
    }
  // OnDestroy may have added children: everything below goes now.
  subtree.clear();
  CollectSubtree(go, subtree);
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) c->destroyed_ = true;
    Unregister(o);
  }
  Transform* t = go->transform();
  if (t->parent()) {
    t->DetachFromParent();
  } else if (go->scene_) {
    // A root is listed once; the young ones (shots, effects) die most, so look from the back.
    auto& roots = go->scene_->roots_;
    // A reverse iterator's base() is one element past the one it refers to, hence the step with
    // std::next before erasing. For roots A, B, C and target C, base() alone would be the end of
    // the list.
    if (auto it = std::find(roots.rbegin(), roots.rend(), go); it != roots.rend())
      roots.erase(std::next(it).base());
  }
  delete go;
}

// The final erase destroys the unique_ptr and with it the component, so callbacks, routines and
// list slots have to be dealt with first and `c` must not be used afterwards.
void World::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject_;
  RunDisable(c);
  engine_.routines().StopAll(c);
  if (!c->destroyed_) {
    c->destroyed_ = true;
    if (c->awoken_) c->OnDestroy();
  }
  RemoveFromLists(c);
  go->transform()->MarkStructureChanged();
  auto& comps = go->components_;
  comps.erase(std::find_if(comps.begin(), comps.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; }));
}

void World::EndOfFrame(double gameTime) {
  // One pass, order kept: what is due joins the pending destroys (which never adds to this
  // list), the rest closes ranks. Erasing each one in place made a crowd's frame quadratic.
  size_t kept = 0;
  for (size_t i = 0; i < delayed_.size(); ++i) {
    DelayedDestroy& d = delayed_[i];
    // The small tolerance keeps rounding in the summed times from pushing a destroy to the next
    // frame.
    if (d.due <= gameTime + 1e-9) {
      if (Object* o = d.target.get()) {
        if (d.isComponent) Destroy(static_cast<Component*>(o), 0);
        else Destroy(static_cast<GameObject*>(o), 0);
      }
    } else {
      // With entries A due, B waiting, C due, D waiting, B moves to slot 0 and D to slot 1; kept
      // ends at 2 and the tail is erased.
      if (kept != i) delayed_[kept] = std::move(d);
      ++kept;
    }
  }
  delayed_.erase(delayed_.begin() + static_cast<long>(kept), delayed_.end());
  // Destroy callbacks may schedule more destroys; they go in this same pass.
  for (int guard = 0; guard < 64; ++guard) {
    // The round limit stops callbacks that keep scheduling destroys from hanging the frame; what
    // is left stays queued for the next EndOfFrame.
    if (pendingDestroy_.empty() && pendingDestroyComponents_.empty()) break;
    // The queue is moved out before it is walked, because OnDestroy can push to the member and
    // would invalidate the loop. Components of an object that is itself scheduled are skipped,
    // since DestroyNow handles them with it.
    auto components = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (auto& r : components)
      if (Component* c = r.get(); c && c->gameObject_ && !c->gameObject_->destroyScheduled_)
        DestroyComponentNow(c);
    auto objects = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& r : objects)
      if (GameObject* go = r.get()) DestroyNow(go);
  }
  Compact();
  // Loads run after the destroys and from a detached list, so a LoadScene called by an Awake
  // during these loads waits for the next end of frame.
  auto loads = std::move(pendingLoads_);
  pendingLoads_.clear();
  for (auto& l : loads) LoadSceneNow(l.name, l.mode);
}

// Moves entries to new slots, so it must not be called while RunCall or another loop is walking
// one of these lists.
void World::Compact(bool all) {
  if (!needsCompact_) return;
  // Objects are listed to everyone (objects()): no gaps left between frames.
  std::erase(objects_, nullptr);
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->registryIndex_ = static_cast<int>(i);
  // The component lists are ours and skip gaps; closing them touches every component, so a
  // crowd where a few shots die each frame closes them now and then, order kept.
  auto due = [all](size_t gaps, size_t size) { return gaps > 0 && (all || gaps * 4 >= size); };
  // A list of 100 is closed at 25 gaps (25 * 4 >= 100) but not at 24.
  if (due(behaviourGaps_, behaviours_.size())) {
    std::erase(behaviours_, nullptr);
    for (size_t i = 0; i < behaviours_.size(); ++i)
      behaviours_[i]->worldIndex_ = static_cast<int>(i);
    behaviourGaps_ = 0;
  }
  for (int k = 0; k < Component::kCallCount; ++k) {
    std::vector<Component*>& list = calls_[k];
    if (!due(callGaps_[k], list.size())) continue;
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->callIndex_[k] = static_cast<int>(i);
    callGaps_[k] = 0;
  }
  // Gaps below the threshold may remain with the flag down. They stay counted, and the next
  // removal raises the flag again.
  needsCompact_ = false;
}

void World::LoadScene(std::string name, LoadSceneMode mode) {
  pendingLoads_.push_back({std::move(name), mode});
}

// The new roots are built before anything is unloaded, so a missing document returns false with
// the current scenes untouched. Content errors are logged, and loading continues with the roots
// that were built.
bool World::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
  ResourceCache& res = engine_.resources();
  const nlohmann::json* doc = res.LoadJson("scenes/" + name);
  if (!doc) {
    Log::Error("Scene \"" + name + "\" could not be loaded");
    return false;
  }
  LoadContext ctx(res.FilePath("scenes/" + name, ".json"));
  auto roots = ContentLoader::BuildScene(*doc, ctx, res);
  for (const std::string& e : ctx.errors()) Log::Error(e);

  if (mode == LoadSceneMode::Single) {
    // Collected first because UnloadScene erases from scenes_, which would break a loop over it.
    std::vector<Scene*> old;
    for (auto& s : scenes_)
      if (!s->persistent) old.push_back(s.get());
    for (Scene* s : old) UnloadScene(s);
    Compact(true);
  }
  auto scene = std::make_unique<Scene>(name);
  Scene* s = scene.get();
  scenes_.push_back(std::move(scene));
  // An additive scene becomes active when there is no active one; otherwise the active scene and
  // its load time stay as they are.
  if (mode == LoadSceneMode::Single || active_ == nullptr) {
    active_ = s;
    levelLoadTime_ = engine_.clock().gameTime;
  }
  // Every object exists before any of them wakes, so Awake may find the others.
  std::vector<GameObject*> raws;
  for (auto& r : roots) {
    GameObject* raw = r.release();
    s->roots_.push_back(raw);
    Register(raw, s);
    RefreshActive(raw, true);
    raws.push_back(raw);
  }
  // Goes root by root: Awake and OnEnable finish for one tree before the next begins. Start is
  // left to RunStarts.
  for (GameObject* raw : raws)
    if (raw->world_) Wake(raw);
  return true;
}

// DestroyNow removes the root from roots_, which is what moves the loop forward; roots added by an
// OnDestroy are picked up too. The scene itself is freed at the end, so `s` is dangling on return.
void World::UnloadScene(Scene* s) {
  s->unloading = true;
  while (!s->roots_.empty()) DestroyNow(s->roots_.back());
  if (active_ == s) active_ = nullptr;
  std::erase_if(scenes_, [s](const std::unique_ptr<Scene>& p) { return p.get() == s; });
}

// A name with a slash is a path from a root: "/ui/menu/ok" looks for a root "ui" and passes
// "menu/ok" to its transform. If that match is missing or inactive, the search goes on to other
// roots of the same name. A plain name matches active objects at any depth, in registration order.
GameObject* World::Find(std::string_view name) const {
  if (name.find('/') != std::string_view::npos) {
    if (name.front() == '/') name.remove_prefix(1);
    size_t slash = name.find('/');
    std::string_view rootName = name.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? "" : name.substr(slash + 1);
    for (auto& s : scenes_)
      for (GameObject* r : s->roots_) {
        if (r->name != rootName) continue;
        Transform* t = rest.empty() ? r->transform() : r->transform()->Find(rest);
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
      }
    return nullptr;
  }
  for (GameObject* go : objects_)
    if (go && go->activeInHierarchy_ && go->name == name) return go;
  return nullptr;
}

// A set bit k in noCall_ keeps the component out of calls_[k]: with the value 1 it skips list 0
// and joins lists 1 and 2. The stored indexes let RemoveFromLists find the slots without a search.
void World::AddToLists(Component* c) {
  static_assert(Component::kCallCount == sizeof(calls_) / sizeof(calls_[0]), "one list per call");
  c->worldIndex_ = static_cast<int>(behaviours_.size());
  behaviours_.push_back(c);
  for (int k = 0; k < Component::kCallCount; ++k) {
    if (c->noCall_ & (1u << k)) continue;
    c->callIndex_[k] = static_cast<int>(calls_[k].size());
    calls_[k].push_back(c);
  }
}

// Each slot is checked to hold this component before it is blanked, and the index is then reset to
// -1, so a second call cannot count the same gap twice.
void World::RemoveFromLists(Component* c) {
  if (c->worldIndex_ >= 0 && c->worldIndex_ < static_cast<int>(behaviours_.size()) &&
      behaviours_[static_cast<size_t>(c->worldIndex_)] == c) {
    behaviours_[static_cast<size_t>(c->worldIndex_)] = nullptr;
    ++behaviourGaps_;
  }
  c->worldIndex_ = -1;
  for (int k = 0; k < Component::kCallCount; ++k) {
    int& at = c->callIndex_[k];
    if (at >= 0 && at < static_cast<int>(calls_[k].size()) && calls_[k][static_cast<size_t>(at)] == c) {
      calls_[k][static_cast<size_t>(at)] = nullptr;
      ++callGaps_[k];
    }
    at = -1;
  }
  needsCompact_ = true;
}

// The transform must not be listed already: a second entry would overwrite movedIndex_, and
// Unregister would then blank just the later slot.
void World::ListMoved(Transform* t) {
  t->movedIndex_ = static_cast<int>(moved_.size());
  moved_.push_back(t);
}

void World::TakeMovedTransforms(std::vector<Transform*>& out) {
  out.clear();
  // The swap leaves the caller's emptied buffer as the next moved_ list, so both buffers keep
  // their capacity. Resetting movedIndex_ below lets the transforms be listed again.
  out.swap(moved_);
  std::erase(out, nullptr);
  for (Transform* t : out) t->movedIndex_ = -1;
}

template <class Fn>
void World::RunCall(int call, Fn fn) {
  std::vector<Component*>& list = calls_[call];
  const uint8_t bit = static_cast<uint8_t>(1u << call);
  // The count is fixed up front, so components added by a callback wait for the next run. Entries
  // are read by index because such an addition may reallocate the vector.
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !c->running_ || !c->started_) continue;
    fn(c);
    // Destruction waits for the end of the frame, so `c` is still here.
    if ((c->noCall_ & bit) && c->callIndex_[call] >= 0) {
      // Takes the component off this one call list; its places in behaviours_ and the other lists
      // stay.
      list[static_cast<size_t>(c->callIndex_[call])] = nullptr;
      c->callIndex_[call] = -1;
      ++callGaps_[call];
      needsCompact_ = true;
    }
  }
}

// A Start may enable further components, and the rounds let those start in the same phase. After
// 100 rounds the rest stays queued for the next call.
void World::RunStarts() {
  for (int guard = 0; guard < 100 && !pendingStart_.empty(); ++guard) {
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& r : pending) {
      Component* c = r.get();
      // A component disabled before its first frame starts when it is enabled again.
      if (!c || c->started_ || c->destroyed_ || !c->running_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void World::RunFixedUpdate() {
  RunCall(static_cast<int>(Component::Call::FixedUpdate), [](Component* c) { c->FixedUpdate(); });
}
void World::RunUpdate() {
  RunCall(static_cast<int>(Component::Call::Update), [](Component* c) { c->Update(); });
}
void World::RunLateUpdate() {
  RunCall(static_cast<int>(Component::Call::LateUpdate), [](Component* c) { c->LateUpdate(); });
}

// Unlike RunCall this does not ask for started_, so a component that is enabled but still waiting
// for Start is told as well.
void World::ApplicationQuit() {
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = behaviours_[i]; c && c->running_) c->OnApplicationQuit();
}

void World::ApplicationPause(bool paused) {
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = behaviours_[i]; c && c->running_) c->OnApplicationPause(paused);
}

void World::Clear() {
  // All scenes are flagged before the first callback runs, so an OnDestroy in one scene finds the
  // others marked too.
  for (auto& s : scenes_) s->unloading = true;
  for (auto& s : scenes_)
    while (!s->roots_.empty()) DestroyNow(s->roots_.back());
  // Emptied after the destruction, since OnDisable and OnDestroy may have queued more work. The
  // Scene objects themselves stay in scenes_.
  pendingDestroy_.clear();
  pendingDestroyComponents_.clear();
  delayed_.clear();
  pendingStart_.clear();
  pendingLoads_.clear();
  Compact(true);
}

}  // namespace wl
