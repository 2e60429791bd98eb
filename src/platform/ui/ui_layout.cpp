#include "platform/ui/ui_layout.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace wl {

namespace {
void LayoutBranch(GameObject* go) {
  if (RectTransform* rt = go->GetComponent<RectTransform>()) rt->Layout();
  for (Transform* child : go->transform()->children())
    if (child->gameObject()->activeSelf()) LayoutBranch(child->gameObject());
}

[[maybe_unused]] const bool registered = EngineSystems::Register(
    20, [](Engine&) { return std::unique_ptr<EngineSystem>(std::make_unique<UiLayout>()); });
}  // namespace

UiLayout* UiLayout::Get() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<UiLayout>() : nullptr;
}

void UiLayout::Add(Canvas* c) { canvases_.emplace_back(c); }

void UiLayout::Remove(Canvas* c) {
  std::erase_if(canvases_, [c](const Ref<Canvas>& r) { return !r || r.get() == c; });
}

std::vector<Canvas*> UiLayout::Canvases() const {
  std::vector<Canvas*> out;
  Canvases(out);
  return out;
}

void UiLayout::Canvases(std::vector<Canvas*>& out) const {
  out.clear();
  for (auto& r : canvases_)
    if (Canvas* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
  // Insertion sort: stable, few elements, and unlike std::stable_sort it never allocates.
  for (size_t i = 1; i < out.size(); ++i) {
    Canvas* c = out[i];
    size_t j = i;
    for (; j > 0 && out[j - 1]->sortingOrder > c->sortingOrder; --j) out[j] = out[j - 1];
    out[j] = c;
  }
}

void UiLayout::LayoutAll() {
  Camera* cam = Camera::main();
  Vector3 at = cam ? cam->transform()->position() : Vector3{};
  Canvases(scratch_);
  for (Canvas* c : scratch_) {
    Transform* t = c->transform();
    // A nested canvas sits where its parent puts it; only root canvases face the camera.
    if (!t->parent()) {
      float u = c->unitsPerPixel();
      t->SetLocalPosition({at.x, at.y, 0});
      t->SetLocalScale({u, u, 1});
      t->SetLocalEulerAngles({});
    }
    LayoutBranch(c->gameObject());
  }
}

}  // namespace wl
