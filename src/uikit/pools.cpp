/*
 * Hands out reusable copies, telling free from busy by activeSelf alone. A request first drops
 * dead handles, then takes the first inactive copy, and makes a new one only when all are busy.
 * Coins go through the same steps in a method of their own, which also places and activates the
 * copy. The "Clear" event, heard while the component is enabled, destroys the copies of three
 * lists.
 */
#include "uikit/pools.h"

#include "platform/core/world.h"
#include "uikit/ui_control.h"

namespace wl {

Ref<Pools> Pools::instane;

// Copied lists would make two pools hand out the same objects, so only the templates are taken
// over. A new template field must be added here by hand.
Pools::Pools(const Pools& other)
    : Component(other),
      coin(other.coin),
      toast(other.toast),
      toastBG(other.toastBG),
      toastInfo(other.toastInfo) {}

void Pools::Start() {
  // Registration waits for Start, so code that runs earlier may find no pool manager.
  if (!instane) instane = this;
}

void Pools::OnEnable() { EventManager::StartListening("Clear", this, &Pools::Clear); }

void Pools::OnDisable() { EventManager::StopListening("Clear", this, &Pools::Clear); }

GameObject* Pools::MakeCopy(List& list, const GameObject* prefab, const std::string& name,
                            Transform* parent) {
  if (!prefab) return nullptr;
  GameObject* copy = parent ? Instantiate(prefab, parent) : Instantiate(prefab);
  if (!copy) return nullptr;
  // A new copy must enter the list inactive, or it would count as busy before anyone had used it.
  copy->SetActive(false);
  if (!name.empty()) copy->name = name;
  list.emplace_back(copy);
  return copy;
}

GameObject* Pools::Take(List& list, const GameObject* prefab, const std::string& name,
                        Transform* parent) {
  // A copy destroyed behind the pool's back (with its parent, say) is no longer a copy.
  std::erase_if(list, [](const Ref<GameObject>& r) { return !r; });
  // The test is the copy's own flag, not its state in the hierarchy: an active copy under a hidden
  // parent is still in use.
  for (const Ref<GameObject>& r : list)
    if (!r->activeSelf()) return r.get();
  // The template, name and parent matter only for a new copy. A reused one keeps its own, so a
  // list should serve a single template and parent.
  return MakeCopy(list, prefab, name, parent);
}

GameObject* Pools::GetObjectPool(List& list, const GameObject* prefab, const std::string& name) {
  return Take(list, prefab, name, nullptr);
}

GameObject* Pools::GetObjectPool_UI(List& list, const GameObject* prefab,
                                    const std::string& name, Transform* parent) {
  return Take(list, prefab, name, parent);
}

GameObject* Pools::GetObjectPool_Coin(Vector3 pos) {
  std::erase_if(Coins, [](const Ref<GameObject>& r) { return !r; });
  for (const Ref<GameObject>& r : Coins)
    if (!r->activeSelf()) {
      r->transform()->SetPosition(pos);
      r->SetActive(true);
      return r.get();
    }
  if (!coin) return nullptr;
  GameObject* copy = Instantiate(coin.get(), pos, 0.0f);
  if (!copy) return nullptr;
  copy->SetActive(true);
  copy->name = "Coin";
  Coins.emplace_back(copy);
  return copy;
}

void Pools::createUI_Box(List& list, const GameObject* prefab, int size, const std::string& name) {
  UIControl* root = UIControl::instane.get();
  if (!root) return;
  // Copies are added without counting those already there: a list of 3 with size 5 ends up with 8.
  for (int i = 0; i < size; ++i) MakeCopy(list, prefab, name, root->transform());
}

void Pools::createGO_Box(List& list, const GameObject* prefab, int size, const std::string& name) {
  for (int i = 0; i < size; ++i) MakeCopy(list, prefab, name, nullptr);
}

void Pools::DestroyALl(List& list) {
  // Copies in use are destroyed along with the free ones; handles whose object is already gone are
  // skipped.
  for (const Ref<GameObject>& r : list)
    if (r) Destroy(r.get());
  list.clear();
}

// Pooled copies that carry the tag go too, and their handles stay in the lists until the next
// request on that list removes them.
void Pools::DestroyALl(const std::string& tag) {
  World* world = World::Current();
  if (!world) return;
  for (GameObject* go : world->objects())
    if (go && go->CompareTag(tag)) Destroy(go);
}

void Pools::Clear(GameObject*, const Text&, const Text&) {
  DestroyALl(UI_ToastInfo);
  DestroyALl(UI_CritText);
  DestroyALl(Coins);
}

WL_REGISTER_COMPONENT(Pools);

}  // namespace wl
