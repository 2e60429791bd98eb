/*
 * Builds and tears down game objects and gives gameplay code its free functions for finding,
 * copying and destroying them. An object owns its components through unique pointers and its
 * children through the transform's list. Changes to activity or components are recorded locally
 * first, then reported to the world if the object is in one. Lookups go through the current world
 * and come back empty when there is none. Copies are made by the content loader and then handed to
 * that world.
 */
#include "platform/core/game_object.h"

#include "platform/core/content_loader.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"

namespace wl {

// The transform goes in first, so it sits at index 0 for the object's whole life. It bypasses
// AddComponent, so componentsAdded_ stays 0 for a fresh object.
GameObject::GameObject(std::string n) : name(std::move(n)) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->gameObject_ = this;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Children are owned by their parent; copy because each child detaches itself.
  auto children = transform_->children_;
  for (Transform* c : children) {
    // The parent link is cut before the delete, so the child's teardown doesn't reach back into
    // this half-destroyed object.
    c->parent_ = nullptr;
    delete c->gameObject();
  }
  transform_->children_.clear();
  // Components go in reverse order so the transform is the last one to go.
  while (!components_.empty()) components_.pop_back();
}

void GameObject::SetActive(bool active) {
  // Setting the same value again stops here, so the world hears only of real changes.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  transform_->MarkStructureChanged();
  if (world_) world_->OnActiveChanged(this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  Component* c = component.get();
  // The owner is set before the world is told, so code run by OnComponentAdded can already reach
  // the object through the component.
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  ++componentsAdded_;
  transform_->MarkStructureChanged();
  if (world_) world_->OnComponentAdded(c);
  return c;
}

int GameObject::SendMessage(std::string_view method) {
  int called = 0;
  // Index loop: a message may add components.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    const ComponentType* type = c->type();
    if (!type) continue;
    auto it = type->info.messages.find(std::string(method));
    if (it == type->info.messages.end()) continue;
    it->second(static_cast<void*>(c), nullptr);
    ++called;
  }
  return called;
}

void GameObject::ForEachSelfAndDescendant(const std::function<void(GameObject*)>& fn) {
  fn(this);
  // Copied after fn has run on this object, so children that fn adds here are visited, while later
  // changes to the list can't upset the loop.
  auto children = transform_->children_;
  for (Transform* c : children) c->gameObject()->ForEachSelfAndDescendant(fn);
}

GameObject* GameObject::Find(std::string_view n) {
  World* w = World::Current();
  return w ? w->Find(n) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
  World* w = World::Current();
  if (!w) return nullptr;
  // The first match in the world's list order wins; inactive objects are passed over.
  for (GameObject* go : w->objects())
    if (go->activeInHierarchy() && go->tag == t) return go;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
  std::vector<GameObject*> out;
  World* w = World::Current();
  if (!w) return out;
  for (GameObject* go : w->objects())
    if (go->activeInHierarchy() && go->tag == t) out.push_back(go);
  return out;
}

// Instantiate and friends route to the current world.

namespace {
World* RequireWorld() { return World::Current(); }

GameObject* Place(std::unique_ptr<GameObject> copy, const GameObject* original, Transform* parent,
                  const Vector3* position, const Vector3* euler) {
  World* w = RequireWorld();
  if (!w || !copy) return nullptr;
  // The suffix goes on the original's full name, so copying "Orc(Clone)" gives
  // "Orc(Clone)(Clone)".
  copy->name = original->name + "(Clone)";
  return w->Adopt(std::move(copy), nullptr, parent ? parent->gameObject() : nullptr, position,
                  euler);
}
}  // namespace

GameObject* Instantiate(const GameObject* original) {
  if (!original) return nullptr;
  return Place(ContentLoader::Clone(original), original, nullptr, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  if (!original) return nullptr;
  return Place(ContentLoader::Clone(original), original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, float rotation,
                        Transform* parent) {
  if (!original) return nullptr;
  // Only z is replaced; x and y keep the original's local angles. For an original at (10, 20, 30),
  // a rotation of 90 gives (10, 20, 90).
  Vector3 e = original->transform()->localEulerAngles();
  e.z = rotation;
  return Place(ContentLoader::Clone(original), original, parent, &position, &e);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Vector3 eulerAngles,
                        Transform* parent) {
  if (!original) return nullptr;
  return Place(ContentLoader::Clone(original), original, parent, &position, &eulerAngles);
}

void Destroy(GameObject* object, float delay) {
  // Null objects and those outside a world, such as templates, are ignored.
  if (object && object->world()) object->world()->Destroy(object, delay);
}

void Destroy(Component* component, float delay) {
  if (component && component->gameObject() && component->gameObject()->world())
    component->gameObject()->world()->Destroy(component, delay);
}

void DontDestroyOnLoad(GameObject* object) {
  if (object && object->world()) object->world()->DontDestroyOnLoad(object);
}

}  // namespace wl
