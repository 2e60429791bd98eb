#pragma once
// Places every canvas in front of the main camera and lays its rect transforms out, parents
// before children. Runs at the start of each frame (so taps see the current layout) and
// at its end (so what the frame changed is in place when it is drawn or dumped).
//
// Each canvas keeps a flat list of its active branch (UiTree), made by one walk and kept
// until the canvas's subtree changes shape (Transform::structureVersion): a pass is one run
// down that list, and a rect transform whose inputs (its anchors, pivot, position and its
// parent's rectangle) are those of its last placement is left as it is. The renderer draws
// from the same list.

#include <cstdint>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace wl {

class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class RectMask;
class RectTransform;

/// One object of a canvas's active branch, in hierarchy order (parents first).
struct UiNode {
  GameObject* object = nullptr;
  RectTransform* rect = nullptr;  ///< null when the object has none
  Canvas* canvas = nullptr;       ///< the object's own canvas (it spans the canvas)
  RectMask* mask = nullptr;
  int parent = -1;                ///< index of the parent's node; -1 for the canvas's own
  int end = 0;                    ///< one past the last node of its subtree
  /// The object's canvas groups are parts[partsBegin, groupsEnd), its graphics
  /// parts[groupsEnd, partsEnd), in component order.
  uint32_t partsBegin = 0, groupsEnd = 0, partsEnd = 0;
  /// The object's rectangle in its local reference pixels, as of the last pass.
  Rect area{-50, -50, 100, 100};
};

struct UiTree {
  std::vector<UiNode> nodes;
  std::vector<Component*> parts;
  uint32_t version = 0;
  bool built = false;
};

class UiLayout : public EngineSystem {
 public:
  void FrameStart() override { LayoutAll(); }
  void EndOfFrame() override { LayoutAll(); }

  void LayoutAll();
  /// Enabled canvases, lowest sorting order first (stable).
  std::vector<Canvas*> Canvases() const;
  /// The same into `out` (cleared first), allocating nothing once `out` has grown.
  void Canvases(std::vector<Canvas*>& out) const;
  /// The canvas's active branch as of now (walked again only if its shape changed). Valid
  /// until the next change of shape under the canvas.
  const UiTree& Tree(Canvas* canvas);

  /// Rect transforms placed anew by the last LayoutAll (for tests and overlays).
  int lastPlaced() const { return lastPlaced_; }

  static UiLayout* Get();
  void Add(Canvas* c);
  void Remove(Canvas* c);

 private:
  struct Entry {
    Ref<Canvas> canvas;
    UiTree tree;
  };
  Entry* Find(Canvas* c);
  void Build(GameObject* root, UiTree& tree);
  void Walk(GameObject* go, int parent, UiTree& tree);

  std::vector<Entry> canvases_;
  std::vector<Canvas*> scratch_;
  int lastPlaced_ = 0;
};

}  // namespace wl
