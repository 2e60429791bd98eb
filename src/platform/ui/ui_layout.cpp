/*
 * Keeps one cached flat tree per registered canvas and, in each pass, computes a rectangle for
 * every node of the enabled ones. LayoutAll gathers those canvases in sorting order into scratch_,
 * places the root ones at the camera, then asks Tree for the node list, which Build and Walk make
 * again when the structure version differs. Because a parent's node comes before its children's,
 * one forward loop finds the parent's area already computed in the same pass. A canvas takes part
 * from Add until Remove.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace wl {

namespace {
[[maybe_unused]] const bool registered = EngineSystems::Register(
    20, [](Engine&) { return std::unique_ptr<EngineSystem>(std::make_unique<UiLayout>()); });

// Used as the parent rectangle of the topmost node and as the area of an object without a rect
// transform: 100 by 100 centred on the origin, so x and y run from -50 to 50.
constexpr Rect kNoRect{-50, -50, 100, 100};

Rect CanvasArea(const Canvas* c) {
  Vector2 s = c->size();
  return {-s.x / 2, -s.y / 2, s.x, s.y};
}
}  // namespace

UiLayout* UiLayout::Get() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<UiLayout>() : nullptr;
}

void UiLayout::Add(Canvas* c) {
  if (!Find(c)) canvases_.push_back({Ref<Canvas>(c), {}});
}

void UiLayout::Remove(Canvas* c) {
  // Entries whose canvas no longer exists are swept out here too, so dead references do not pile
  // up.
  std::erase_if(canvases_, [c](const Entry& e) { return !e.canvas || e.canvas.get() == c; });
}

UiLayout::Entry* UiLayout::Find(Canvas* c) {
  for (Entry& e : canvases_)
    if (e.canvas.get() == c) return &e;
  return nullptr;
}

std::vector<Canvas*> UiLayout::Canvases() const {
  std::vector<Canvas*> out;
  Canvases(out);
  return out;
}

void UiLayout::Canvases(std::vector<Canvas*>& out) const {
  out.clear();
  for (auto& e : canvases_)
    if (Canvas* c = e.canvas.get(); c && c->isActiveAndEnabled()) out.push_back(c);
  // Insertion sort: stable, few elements, and unlike std::stable_sort it never allocates.
  for (size_t i = 1; i < out.size(); ++i) {
    Canvas* c = out[i];
    size_t j = i;
    // The strict comparison keeps equal orders in the order they were added: 2, 0, 2 becomes 0, 2,
    // 2 with the first 2 still ahead of the second.
    for (; j > 0 && out[j - 1]->sortingOrder > c->sortingOrder; --j) out[j] = out[j - 1];
    out[j] = c;
  }
}

void UiLayout::Walk(GameObject* go, int parent, UiTree& tree) {
  const int index = static_cast<int>(tree.nodes.size());
  // The slot is taken before the children are walked, which puts the parent first. It is later
  // reached by index because the recursion can grow the vector and move its nodes.
  tree.nodes.emplace_back();
  UiNode node;
  node.object = go;
  node.parent = parent;
  node.partsBegin = static_cast<uint32_t>(tree.parts.size());
  const auto& components = go->components();
  // Groups and graphics go into the shared parts list in two separate runs, so that each forms one
  // unbroken range. With 5 parts already listed, an object with one group and two graphics gets
  // partsBegin 5, groupsEnd 6 and partsEnd 8. For the other kinds the first component found wins.
  for (const auto& c : components) {
    if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) tree.parts.push_back(g);
    else if (auto* r = dynamic_cast<RectTransform*>(c.get())) node.rect = node.rect ? node.rect : r;
    else if (auto* k = dynamic_cast<Canvas*>(c.get())) node.canvas = node.canvas ? node.canvas : k;
    else if (auto* m = dynamic_cast<RectMask*>(c.get())) node.mask = node.mask ? node.mask : m;
  }
  node.groupsEnd = static_cast<uint32_t>(tree.parts.size());
  for (const auto& c : components)
    if (auto* g = dynamic_cast<Graphic*>(c.get())) tree.parts.push_back(g);
  node.partsEnd = static_cast<uint32_t>(tree.parts.size());
  tree.nodes[static_cast<size_t>(index)] = node;
  for (Transform* child : go->transform()->children())
    if (child->gameObject()->activeSelf()) Walk(child->gameObject(), index, tree);
  // Known only once the subtree is listed: a node at index 3 with two leaf children at 4 and 5
  // gets end 6.
  tree.nodes[static_cast<size_t>(index)].end = static_cast<int>(tree.nodes.size());
}

void UiLayout::Build(GameObject* root, UiTree& tree) {
  tree.nodes.clear();
  tree.parts.clear();
  Walk(root, -1, tree);
  tree.version = root->transform()->structureVersion();
  tree.built = true;
}

const UiTree& UiLayout::Tree(Canvas* canvas) {
  static const UiTree kEmpty;
  Entry* e = Find(canvas);
  if (!e) return kEmpty;
  GameObject* root = canvas->gameObject();
  // The returned tree lives inside canvases_, so an Add or Remove can invalidate the reference as
  // well as a rebuild.
  if (!e->tree.built || e->tree.version != root->transform()->structureVersion()) Build(root, e->tree);
  return e->tree;
}

void UiLayout::LayoutAll() {
  Camera* cam = Camera::main();
  Vector3 at = cam ? cam->transform()->position() : Vector3{};
  Canvases(scratch_);
  lastPlaced_ = 0;
  for (Canvas* c : scratch_) {
    Transform* t = c->transform();
    // A nested canvas sits where its parent puts it; only root canvases face the camera.
    if (!t->parent()) {
      float u = c->unitsPerPixel();
      // The scale makes one local unit one canvas pixel: at u = 0.01 a canvas 800 wide spans 8
      // world units.
      t->SetLocalPosition({at.x, at.y, 0});
      t->SetLocalScale({u, u, 1});
      t->SetLocalEulerAngles({});
    }
    UiTree& tree = const_cast<UiTree&>(Tree(c));
    for (UiNode& node : tree.nodes) {
      const Rect parent = node.parent < 0 ? kNoRect : tree.nodes[static_cast<size_t>(node.parent)].area;
      if (node.canvas) {
        node.area = CanvasArea(node.canvas);  // the canvas places itself
      } else if (node.rect) {
        // The area is taken in each pass, whatever LayoutIn returns, because the children's nodes
        // read it next.
        node.area = node.rect->RectIn(parent);
        lastPlaced_ += node.rect->LayoutIn(parent);
      } else {
        node.area = kNoRect;
      }
    }
  }
}

}  // namespace wl
