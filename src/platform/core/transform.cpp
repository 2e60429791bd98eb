/*
 * Stores placement relative to the parent and works out world values on request by walking up the
 * parent chain, so moving a parent needs no update of its children. World setters convert into the
 * parent's space, store the local result and then call Moved for the watching module. Changes of
 * hierarchy keep three things in step: the parent and children links, the watch counts of the
 * ancestors, and their structure versions.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace wl {

namespace {
// A half turn about y mirrors x, about x mirrors y; applied after the z rotation.
float MirrorSign(float degrees) { return std::cos(degrees * kDeg2Rad) < 0 ? -1.0f : 1.0f; }

Affine2 LocalMatrix(Vector3 pos, Vector3 euler, Vector3 scale) {
  Affine2 rs = Affine2::FromTRS({pos.x, pos.y}, euler.z, {scale.x, scale.y});
  // Only the sign of the cosine counts: y = 180 negates a and c, while y = 60 changes nothing.
  float fx = MirrorSign(euler.y), fy = MirrorSign(euler.x);
  rs.a *= fx;
  rs.c *= fx;
  rs.tx = pos.x;
  rs.b *= fy;
  rs.d *= fy;
  rs.ty = pos.y;
  return rs;
}

// Brings an angle into the range above -180 up to and including 180: 270 becomes -90, and -540
// leaves -180 after fmod, then 180.
float WrapAngle(float a) {
  a = std::fmod(a, 360.0f);
  if (a > 180) a -= 360;
  if (a <= -180) a += 360;
  return a;
}
}  // namespace

// Takes over only the local placement; parent, children, watches and the place on the moved list
// start at their defaults.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localEuler_(other.localEuler_),
      localScale_(other.localScale_) {}

Affine2 Transform::localToWorld() const {
  // Comparing the inputs replaces a dirty flag, so setters need not invalidate anything. Position
  // is left out of the cache and filled in below.
  if (!(linearEuler_ == localEuler_) || !(linearScale_ == localScale_)) {
    linear_ = LocalMatrix({}, localEuler_, localScale_);
    linearEuler_ = localEuler_;
    linearScale_ = localScale_;
  }
  Affine2 local = linear_;
  local.tx = localPosition_.x;
  local.ty = localPosition_.y;
  return parent_ ? parent_->localToWorld() * local : local;
}

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  Vector2 p = parent_->localToWorld().TransformPoint({localPosition_.x, localPosition_.y});
  return {p.x, p.y, parent_->position().z + localPosition_.z};
}

void Transform::SetPosition(Vector3 p) {
  if (!parent_) {
    localPosition_ = p;
  } else {
    Vector2 l = parent_->worldToLocal().TransformPoint({p.x, p.y});
    localPosition_ = {l.x, l.y, p.z - parent_->position().z};
  }
  Moved();
}

Vector3 Transform::eulerAngles() const {
  Vector3 e = localEuler_;
  for (Transform* t = parent_; t; t = t->parent_) e += t->localEuler_;
  return {WrapAngle(e.x), WrapAngle(e.y), WrapAngle(e.z)};
}

// Subtracts the parent's summed angles: a world z of -90 under a parent at 90 gives -180, stored
// as 180.
void Transform::SetEulerAngles(Vector3 e) {
  Vector3 p = parent_ ? parent_->eulerAngles() : Vector3{};
  localEuler_ = {WrapAngle(e.x - p.x), WrapAngle(e.y - p.y), WrapAngle(e.z - p.z)};
  Moved();
}

void Transform::SetRotation(float degrees) {
  float parentZ = parent_ ? parent_->eulerAngles().z : 0.0f;
  localEuler_.z = WrapAngle(degrees - parentZ);
  Moved();
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (Transform* t = parent_; t; t = t->parent_) {
    s.x *= t->localScale_.x;
    s.y *= t->localScale_.y;
    s.z *= t->localScale_.z;
  }
  return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector2 p = localToWorld().TransformPoint({local.x, local.y});
  return {p.x, p.y, position().z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector2 p = worldToLocal().TransformPoint({world.x, world.y});
  return {p.x, p.y, world.z - position().z};
}

Vector2 Transform::right() const { return localToWorld().TransformVector({1, 0}).normalized(); }
Vector2 Transform::up() const { return localToWorld().TransformVector({0, 1}).normalized(); }

void Transform::DetachFromParent() {
  if (!parent_) return;
  // Must run while parent_ is still set, or the old ancestors would miss the change.
  MarkStructureChanged();
  // The old ancestors no longer hold what is watched below this transform.
  for (Transform* a = parent_; a && watchedBelow_; a = a->parent_) a->watchedBelow_ -= watchedBelow_;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

void Transform::AddWatch(int delta) {
  for (Transform* t = this; t; t = t->parent_)
    t->watchedBelow_ = static_cast<uint32_t>(static_cast<int>(t->watchedBelow_) + delta);
}

void Transform::ListMoved() {
  GameObject* go = gameObject();
  if (World* w = go ? go->world() : nullptr) w->ListMoved(this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Refuses a parent inside this subtree: the cycle would make walks up the chain endless.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  Vector3 worldPos{}, worldEuler{}, worldScale{};
  if (worldPositionStays) {
    // World values must be read before detaching, while the old parent still defines them.
    worldPos = position();
    worldEuler = eulerAngles();
    worldScale = lossyScale();
  }
  GameObject* go = gameObject();
  World* world = go ? go->world() : nullptr;
  bool wasRoot = parent_ == nullptr;
  DetachFromParent();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
    for (Transform* a = parent; a && watchedBelow_; a = a->parent_) a->watchedBelow_ += watchedBelow_;
  }
  // Counts the change for the new ancestors; DetachFromParent counted it for the old ones.
  MarkStructureChanged();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetEulerAngles(worldEuler);
    Vector3 ps = parent ? parent->lossyScale() : Vector3{1, 1, 1};
    // A world scale of 3 under a parent scale of 2 gives 1.5; a zero parent scale leaves the world
    // value undivided.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  // Covers the new parent and the directly written scale; a transform already listed is not listed
  // twice.
  Moved();
  if (world && go) world->OnParentChanged(go, wasRoot);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Takes the first child matching each part and does not go back: with two children named Ring,
// only the first is searched for Build1. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : current->children_)
      if (c->gameObject()->name == part) {
        next = c;
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    GameObject* go = gameObject();
    return go && go->world() ? go->world()->RootIndex(go) : 0;
  }
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    GameObject* go = gameObject();
    if (go && go->world()) go->world()->SetRootIndex(go, index);
    return;
  }
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  // Clamped after the erase, so index means the place in the final order: among three siblings the
  // last place is 2.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  MarkStructureChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

}  // namespace wl
