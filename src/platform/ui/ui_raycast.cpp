/*
 * Converts a screen point to world space and searches the live hierarchy below each root canvas
 * for objects under it. RaycastAll takes only the list of canvases from UiLayout and runs one
 * Collect per root canvas, all adding to the same vector, which is reversed at the end.
 */
#include "platform/ui/ui_raycast.h"

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"

namespace wl {

namespace {
void Collect(GameObject* go, Vector2 world, std::vector<GameObject*>& hits) {
  // Returning here prunes the whole subtree, not just this object.
  if (!go->activeInHierarchy() || !CanvasGroup::AllowsRaycasts(go)) return;
  if (RectTransform* rt = go->GetComponent<RectTransform>()) {
    bool target = false;
    for (Graphic* g : go->GetComponents<Graphic>())
      if (g->enabled() && g->raycastTarget) target = true;
    if (target) {
      Vector2 min, max;
      rt->GetWorldCorners(min, max);
      // The edges count as inside, so a point on the border shared by two rectangles hits both.
      if (world.x >= min.x && world.x <= max.x && world.y >= min.y && world.y <= max.y)
        hits.push_back(go);
    }
  }
  // Children hidden by a mask cannot be pressed where they are hidden.
  if (const RectMask* mask = go->GetComponent<RectMask>(); mask && mask->enabled() && !mask->Contains(world))
    return;
  // An object is added before its children: P with children A and B is collected as P, A, B and
  // returned as B, A, P.
  for (Transform* child : go->transform()->children()) Collect(child->gameObject(), world, hits);
}
}  // namespace

std::vector<GameObject*> UiRaycast::RaycastAll(Vector2 screen) {
  std::vector<GameObject*> hits;
  UiLayout* layout = UiLayout::Get();
  Camera* cam = Camera::main();
  if (!layout) return hits;
  Vector2 world = cam ? Vector2(cam->ScreenToWorldPoint({screen.x, screen.y, 0}))
                      : Vector2{screen.x, screen.y};
  // Collected back to front, returned front to back.
  for (Canvas* c : layout->Canvases()) {
    // Without this skip the objects of a nested canvas would be collected twice.
    if (c->transform()->parent() && c->transform()->parent()->gameObject()->GetComponentInParent<Canvas>())
      continue;  // nested canvases are reached through their parent
    Collect(c->gameObject(), world, hits);
  }
  return {hits.rbegin(), hits.rend()};
}

bool UiRaycast::IsPointerOverUI(Vector2 screen) { return !RaycastAll(screen).empty(); }

}  // namespace wl
